/*
 * Opens fonts on demand and picks, for a role and a code point, the first face that can draw it.
 * Chains are lists of indexes into faces_, so they are rebuilt when the face list is set or moved.
 * FaceFor walks a chain through Provides, which remembers its answers in coverage_; the measuring
 * methods get their fonts from Font, which keeps them in open_. The colour emoji face is opened at
 * one fixed size, and its width and ascent are scaled to the size asked for.
 */
#include "platform/sdl/FontSet.h"

#include <algorithm>
#include <filesystem>

namespace tritile::platform {

namespace {

constexpr const char* kNotoSans = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
constexpr const char* kNotoSansBold = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// Faces of NotoSansCJK-Regular.ttc.
constexpr int kCjkJp = 0;
constexpr int kCjkKr = 1;
constexpr int kCjkSc = 2;
constexpr int kCjkTc = 3;

}  // namespace

FontSet FontSet::System() {
  std::vector<Face> faces = {{kNotoSans, 0, false},  {kNotoSansBold, 0, false}, {kNotoCjk, kCjkJp, false},
                             {kNotoCjk, kCjkKr, false}, {kNotoCjk, kCjkTc, false},  {kNotoCjk, kCjkSc, false},
                             {kDejaVu, 0, false},    {kEmoji, 0, true}};
  // Missing files must go before the constructor builds the chains, as removing a face later would
  // shift the indexes.
  std::erase_if(faces, [](const Face& f) { return !std::filesystem::exists(f.file); });
  return FontSet(std::move(faces));
}

FontSet::FontSet(std::vector<Face> faces) : faces_(std::move(faces)) { BuildChains(); }

FontSet::~FontSet() {
  for (auto& [key, font] : open_) {
    if (font) TTF_CloseFont(font);
  }
}

// The members start out empty, so the assignment has no fonts of its own to close here.
FontSet::FontSet(FontSet&& other) noexcept { *this = std::move(other); }

FontSet& FontSet::operator=(FontSet&& other) noexcept {
  if (this != &other) {
    for (auto& [key, font] : open_) {
      if (font) TTF_CloseFont(font);
    }
    faces_ = std::move(other.faces_);
    open_ = std::move(other.open_);
    // The fonts now belong to this object; an entry left behind would be closed a second time by
    // the other's destructor.
    other.open_.clear();
    coverage_ = std::move(other.coverage_);
    BuildChains();
  }
  return *this;
}

// The index is compared too because the four CJK faces share one file. Gives -1 when the face is
// absent.
int FontSet::Find(std::string_view fileSuffix, int index) const {
  for (int i = 0; i < faceCount(); ++i) {
    const Face& f = faces_[static_cast<std::size_t>(i)];
    if (f.file.ends_with(fileSuffix) && f.index == index) return i;
  }
  return -1;
}

void FontSet::BuildChains() {
  // The fallback order shared by every role; the role's own face goes first.
  std::vector<int> order;
  for (int i : {Find("NotoSans-Regular.ttf", 0), Find("NotoSansCJK-Regular.ttc", kCjkJp),
                Find("NotoSansCJK-Regular.ttc", kCjkKr), Find("NotoSansCJK-Regular.ttc", kCjkTc),
                Find("NotoSansCJK-Regular.ttc", kCjkSc), Find("DejaVuSans.ttf", 0),
                Find("NotoColorEmoji.ttf", 0)}) {
    if (i >= 0) order.push_back(i);
  }
  // Faces given by hand (tests) that match no known file keep their order.
  if (order.empty()) {
    for (int i = 0; i < faceCount(); ++i) order.push_back(i);
  }
  // With all eight system faces, order is {0, 2, 3, 4, 5, 6, 7}. Korean, face 3, gives {3, 0, 2,
  // 4, 5, 6, 7}; bold, face 1, is put in front of the whole list. A first of -1 leaves the order
  // as it is.
  auto startingWith = [&order](int first) {
    std::vector<int> chain;
    if (first >= 0) chain.push_back(first);
    for (int i : order) {
      if (i != first) chain.push_back(i);
    }
    return chain;
  };
  defaultChain_ = order;
  titleChain_ = startingWith(Find("NotoSans-Bold.ttf", 0));
  japaneseChain_ = startingWith(Find("NotoSansCJK-Regular.ttc", kCjkJp));
  koreanChain_ = startingWith(Find("NotoSansCJK-Regular.ttc", kCjkKr));
  emoji_ = -1;
  // Goes by the flag, not the file name; with several colour faces the last one counts.
  for (int i = 0; i < faceCount(); ++i) {
    if (faces_[static_cast<std::size_t>(i)].colorEmoji) emoji_ = i;
  }
  emojiFirst_ = startingWith(emoji_);
}

// The reference points at a member, so moving or destroying the set ends its use.
const std::vector<int>& FontSet::Chain(std::string_view role) const {
  if (role == "title" || role == kOutlinedRole) return titleChain_;
  if (role == "JapaneseFont") return japaneseChain_;
  if (role == "KoreanFont") return koreanChain_;
  return defaultChain_;
}

TTF_Font* FontSet::Font(int face, int pixelSize) {
  if (face < 0 || face >= faceCount()) return nullptr;
  const Face& f = faces_[static_cast<std::size_t>(face)];
  // The size is settled before the lookup, so all emoji requests share one open font and sizes
  // below 4 share the one of size 4.
  int size = f.colorEmoji ? kEmojiStrike : std::max(pixelSize, 4);
  auto [it, added] = open_.try_emplace({face, size}, nullptr);
  // A failed open stays in the map as null and is not tried again.
  if (added) it->second = TTF_OpenFontIndex(f.file.c_str(), size, f.index);
  return it->second;
}

bool FontSet::Provides(int face, char32_t cp) {
  // Text asks for the same characters over and over, so a "no" is cached as well as a "yes"; a
  // face that cannot be opened counts as "no".
  auto [it, added] = coverage_.try_emplace({face, cp}, false);
  if (added) {
    TTF_Font* font = Font(face, 16);
    it->second = font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
  }
  return it->second;
}

int FontSet::FaceFor(const std::vector<int>& chain, char32_t cp) {
  for (int face : chain) {
    if (Provides(face, cp)) return face;
  }
  return -1;
}

float FontSet::Width(int face, int pixelSize, const std::string& text) {
  TTF_Font* font = Font(face, pixelSize);
  if (!font || text.empty()) return 0.0f;
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0.0f;
  // A font that is not null proves that face is in range. Emoji are measured at 109 and scaled by
  // pixelSize / 116, so at 58 the width is halved.
  const float scale = faces_[static_cast<std::size_t>(face)].colorEmoji ? EmojiScale(pixelSize) : 1.0f;
  return static_cast<float>(w) * scale;
}

float FontSet::Ascent(int face, int pixelSize) {
  TTF_Font* font = Font(face, pixelSize);
  if (!font) return 0.0f;
  const float scale = faces_[static_cast<std::size_t>(face)].colorEmoji ? EmojiScale(pixelSize) : 1.0f;
  return static_cast<float>(TTF_FontAscent(font)) * scale;
}

float FontSet::LineSkip(int face, int pixelSize) {
  TTF_Font* font = Font(face, pixelSize);
  // Without a font the pixel size stands in, so lines still move down.
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

}  // namespace tritile::platform
