#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL_ttf.h>

#include "platform/draw/FontMeasure.h"

namespace tritile::platform {

// The font files and the fallback order in which they are asked for a
// glyph. Each text role has its own first face (the Japanese and Korean
// labels want their own shapes of the shared ideographs), then every other
// face in the fixed order: Noto Sans, Noto Sans CJK JP, KR, TC, SC, DejaVu
// Sans, Noto Color Emoji. So whatever language a label is in, some font
// draws it, and emoji come out in colour.
//
// Fonts are opened lazily per pixel size and kept for the run; asking
// whether a face has a glyph uses one small size, since coverage does not
// depend on it. TTF_Init must have run before the first call.
class FontSet final : public FontMeasure {
 public:
  struct Face {
    std::string file;
    int index = 0;           // face in a collection file
    bool colorEmoji = false; // a bitmap font with one fixed size
  };

  // The Debian font files (fonts-noto-core, fonts-noto-cjk,
  // fonts-dejavu-core, fonts-noto-color-emoji). Missing files are left out.
  static FontSet System();
  explicit FontSet(std::vector<Face> faces);
  ~FontSet() override;
  FontSet(FontSet&&) noexcept;
  FontSet& operator=(FontSet&&) noexcept;
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  int faceCount() const { return static_cast<int>(faces_.size()); }
  const Face& face(int index) const { return faces_[static_cast<std::size_t>(index)]; }
  // The faces to try for a role, in order ("default", "title",
  // "JapaneseFont", "KoreanFont", "outlined" as "title"; an unknown role
  // reads as "default").
  const std::vector<int>& Chain(std::string_view role) const;
  // Bold glyphs drawn over a dark outline: a big number that must read on
  // any background.
  static constexpr std::string_view kOutlinedRole = "outlined";
  // The emoji face first, then the default chain: for tile pictures.
  const std::vector<int>& EmojiFirstChain() const { return emojiFirst_; }

  // The first face of the chain that has the glyph; -1 when none has.
  int FaceFor(const std::vector<int>& chain, char32_t cp) override;
  bool Provides(int face, char32_t cp) override;
  int EmojiFace() const override { return emoji_; }
  float Width(int face, int pixelSize, const std::string& text) override;
  float Ascent(int face, int pixelSize) override;
  float LineSkip(int face, int pixelSize) override;
  bool AnyProvides(char32_t cp) { return FaceFor(defaultChain_, cp) >= 0; }

  // The face opened at a pixel size; the colour emoji face ignores the
  // size (draw it scaled). Null when the file cannot be opened.
  TTF_Font* Font(int face, int pixelSize);
  // The pixel size the emoji face draws at.
  static constexpr int kEmojiStrike = 109;
  // How much an emoji face glyph is scaled when drawn at a pixel size.
  static float EmojiScale(int pixelSize) { return static_cast<float>(pixelSize) / 116.0f; }

 private:
  int Find(std::string_view fileSuffix, int index) const;
  void BuildChains();

  std::vector<Face> faces_;
  std::map<std::pair<int, int>, TTF_Font*> open_;
  std::map<std::pair<int, char32_t>, bool> coverage_;
  std::vector<int> defaultChain_;
  std::vector<int> titleChain_;
  std::vector<int> japaneseChain_;
  std::vector<int> koreanChain_;
  std::vector<int> emojiFirst_;
  int emoji_ = -1;
};

}  // namespace tritile::platform
