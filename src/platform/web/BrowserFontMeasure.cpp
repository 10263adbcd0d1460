#include "platform/web/BrowserFontMeasure.h"

#include <algorithm>

#include <emscripten.h>

// One canvas of its own for measuring, so measuring never changes the
// state of the canvas being drawn.
// clang-format off
EM_JS(double, page_measure_width, (const char* font, const char* text), {
  Module.measuring = Module.measuring || document.createElement("canvas").getContext("2d");
  Module.measuring.font = UTF8ToString(font);
  return Module.measuring.measureText(UTF8ToString(text)).width;
});
// The font's own ascent and descent: the distance from one baseline to the
// next that a line of this font needs, whatever its letters.
EM_JS(double, page_measure_ascent, (const char* font, int descent), {
  Module.measuring = Module.measuring || document.createElement("canvas").getContext("2d");
  Module.measuring.font = UTF8ToString(font);
  const m = Module.measuring.measureText("Hg");
  const value = descent ? m.fontBoundingBoxDescent : m.fontBoundingBoxAscent;
  return Number.isFinite(value) ? value : -1;
});
// clang-format on

namespace tritile::platform {

namespace {

// Our fonts first, shipped with the page under these names (web/
// tritile-loader.js); the system's after them, for a face the browser refused.
constexpr std::string_view kTextFamilies =
    R"("Tritile Sans", "Tritile CJK JP", "Tritile CJK KR", "Noto Sans", "Noto Sans CJK JP", "DejaVu Sans", sans-serif)";
// The bold face is shipped as a family of its own, declared bold, so the
// browser sets it as it is instead of thickening it again.
constexpr std::string_view kTitleFamilies =
    R"("Tritile Sans Bold", "Tritile CJK JP", "Tritile CJK KR", "Noto Sans", "Noto Sans CJK JP", "DejaVu Sans", sans-serif)";
constexpr std::string_view kEmojiFamilies =
    R"("Tritile Emoji", "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif)";

// Noto Sans's own ascent and descent, for a browser that does not report
// a font's.
constexpr float kAscentShare = 1.069f;
constexpr float kDescentShare = 0.293f;

}  // namespace

std::string BrowserFontMeasure::CssFont(int face, int pixelSize) {
  const std::string size = std::to_string(std::max(pixelSize, 1)) + "px ";
  if (face == kEmoji) return size + std::string(kEmojiFamilies);
  if (face == kTitle) return "bold " + size + std::string(kTitleFamilies);
  return size + std::string(kTextFamilies);
}

const std::vector<int>& BrowserFontMeasure::Chain(std::string_view role) {
  static const std::vector<int> kTextChain = {kText, kEmoji};
  static const std::vector<int> kTitleChain = {kTitle, kEmoji};
  return role == "title" || role == "outlined" ? kTitleChain : kTextChain;
}

bool BrowserFontMeasure::IsPictograph(char32_t cp) {
  return (cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) || (cp >= 0x2B00 && cp <= 0x2BFF) ||
         (cp >= 0x2300 && cp <= 0x23FF);
}

bool BrowserFontMeasure::Provides(int face, char32_t cp) {
  // Symbols of the older blocks (a star, a heart suit) are letters of the
  // text fonts too; only the plane of pictographs is the emoji face's alone.
  if (face == kEmoji) return IsPictograph(cp);
  return cp < 0x1F000 || cp > 0x1FAFF;
}

int BrowserFontMeasure::FaceFor(const std::vector<int>& chain, char32_t cp) {
  for (int face : chain) {
    if (Provides(face, cp)) return face;
  }
  return -1;
}

float BrowserFontMeasure::Width(int face, int pixelSize, const std::string& text) {
  if (text.empty()) return 0.0f;
  return static_cast<float>(page_measure_width(CssFont(face, pixelSize).c_str(), text.c_str()));
}

const BrowserFontMeasure::Metrics& BrowserFontMeasure::MetricsOf(int face, int pixelSize) {
  auto [it, added] = metrics_.try_emplace({face, pixelSize});
  if (added) {
    const std::string font = CssFont(face, pixelSize);
    const auto size = static_cast<float>(pixelSize);
    auto ascent = static_cast<float>(page_measure_ascent(font.c_str(), 0));
    auto descent = static_cast<float>(page_measure_ascent(font.c_str(), 1));
    if (ascent < 0.0f || descent < 0.0f) {
      ascent = size * kAscentShare;
      descent = size * kDescentShare;
    }
    it->second = {ascent, ascent + descent};
  }
  return it->second;
}

float BrowserFontMeasure::Ascent(int face, int pixelSize) { return MetricsOf(face, pixelSize).ascent; }

float BrowserFontMeasure::LineSkip(int face, int pixelSize) { return MetricsOf(face, pixelSize).lineSkip; }

}  // namespace tritile::platform
