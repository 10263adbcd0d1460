#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/draw/FontMeasure.h"

namespace tritile::platform {

// Text measured by the page's own font engine (a canvas's measureText), so
// the shared text layout wraps and shrinks a label in the browser as it
// does on the desktop. A face here is a CSS font list: the browser picks
// the glyph from the list itself, so the text faces claim every character
// but the colour pictographs, which go to the emoji face. A face's height
// and baseline are asked once per pixel size.
class BrowserFontMeasure final : public FontMeasure {
 public:
  enum Face : int { kText = 0, kTitle = 1, kEmoji = 2 };

  // The CSS font of a face at a pixel size, as the canvas's `font` takes it.
  static std::string CssFont(int face, int pixelSize);
  // The faces a role's text is set in, its own first.
  static const std::vector<int>& Chain(std::string_view role);
  // Whether a character is drawn as a colour picture rather than a letter.
  static bool IsPictograph(char32_t cp);

  int EmojiFace() const override { return kEmoji; }
  bool Provides(int face, char32_t cp) override;
  int FaceFor(const std::vector<int>& chain, char32_t cp) override;
  float Width(int face, int pixelSize, const std::string& text) override;
  float Ascent(int face, int pixelSize) override;
  float LineSkip(int face, int pixelSize) override;

 private:
  struct Metrics {
    float ascent = 0.0f;
    float lineSkip = 0.0f;
  };
  const Metrics& MetricsOf(int face, int pixelSize);

  std::map<std::pair<int, int>, Metrics> metrics_;
};

}  // namespace tritile::platform
