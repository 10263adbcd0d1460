/*
 * Checks how text is broken into lines, shrunk to fit its box and split among fonts, using the
 * fonts installed on the system. Glyph widths therefore differ between machines, so exact lines
 * are expected only where the widths leave room, and limits are checked elsewhere. A laid out
 * block holds lines, and a line holds pieces that each belong to one font face.
 */
#include "platform/draw/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/sdl/FontSet.h"
#include "platform/sdl/SoftwareTarget.h"
#include "platform/draw/Utf8.h"

namespace tritile::platform {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // The target is declared before the fonts, so SDL_ttf runs before they open and, as members are
  // destroyed in reverse, until they are gone.
  TextLayoutTest() : target(8, 8), fonts(FontSet::System()) {}
  // The default height is so large that only the width limits the text and the size stays as
  // asked.
  TextBlock Lay(const std::string& text, float width, float height = 1e6f, int size = 40) {
    return TextLayout::Lay(fonts, fonts.Chain("default"), {text}, size, width, height);
  }
  static std::string Joined(const TextLine& line) {
    std::string s;
    for (const auto& p : line.pieces) s += p.text;
    return s;
  }
  tritile::testing::SoftwareTarget target;  // starts SDL_ttf
  FontSet fonts;
};

TEST_F(TextLayoutTest, LinesBreakAtBlanksAtLineBreaksAndAnywhereInJapanese) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // A width of 10000 leaves only the written line breaks. At 230 the third text breaks at a blank,
  // and that blank belongs to neither line.
  const Case cases[] = {
      {"one two three", 10000, {"one two three"}},
      {"one\ntwo", 10000, {"one", "two"}},
      {"aaaa bbbb cccc", 230, {"aaaa bbbb", "cccc"}},
  };
  for (const Case& c : cases) {
    TextBlock block = Lay(c.text, c.width);
    ASSERT_EQ(block.lines.size(), c.lines.size()) << c.text;
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(Joined(block.lines[i]), c.lines[i]) << c.text;
    EXPECT_EQ(block.pixelSize, 40) << c.text;
  }
  // There is no blank in this text, so it can only be broken between characters.
  TextBlock japanese = Lay("ゲームをはじめましょう", 200);
  EXPECT_GT(japanese.lines.size(), 1u);
  for (const auto& line : japanese.lines) EXPECT_LE(line.width, 200.5f);
}

TEST_F(TextLayoutTest, TextTooBigForItsBoxIsSetSmallerButNotBelowHalf) {
  TextBlock fits = Lay("Weiter", 1000, 60);
  EXPECT_EQ(fits.pixelSize, 40);
  TextBlock shrunk = Lay("Donaudampfschifffahrt", 300, 60);
  EXPECT_LT(shrunk.pixelSize, 40);
  // Half of the 40 asked for. The single long word must get smaller rather than be broken in two.
  EXPECT_GE(shrunk.pixelSize, 20);
  ASSERT_EQ(shrunk.lines.size(), 1u);
}

TEST_F(TextLayoutTest, EveryCharacterGoesToAFaceThatHasIt) {
  // Latin, Cyrillic, kana, hangul, a traditional ideograph, a card suit and
  // a colour emoji with its variation selector.
  const std::string text = "Aé Ж あ 한 發 ♠ ⛩️ 😀";
  TextBlock block = Lay(text, 10000);
  ASSERT_EQ(block.lines.size(), 1u);
  for (const TextPiece& piece : block.lines[0].pieces) {
    for (const CodePoint& cp : DecodeUtf8(piece.text)) {
      // The variation selector draws nothing, so its face need not have it. The last check still
      // wants it kept in the text.
      if (IsInvisibleCodePoint(cp.value)) continue;
      EXPECT_TRUE(fonts.Provides(piece.face, cp.value)) << "U+" << std::hex << static_cast<int>(cp.value);
    }
  }
  EXPECT_EQ(Joined(block.lines[0]), text);
}

}  // namespace
}  // namespace tritile::platform
