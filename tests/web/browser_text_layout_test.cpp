/*
 * Lays out labels with TextLayout, measured by BrowserFontMeasure on a fake canvas, and checks
 * where lines break, when the pixel size shrinks and which face each piece of text gets. Each test
 * builds its own measure and reads the finished TextBlock. FontsAskedFor looks at the fake
 * canvas's record instead, so it shows what the page was asked and not what the layout returned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <emscripten.h>

#include "platform/draw/TextLayout.h"
#include "platform/draw/Utf8.h"
#include "platform/web/BrowserFontMeasure.h"

namespace tritile::platform {
namespace {

// The fonts the fake canvas of tests/web/fake_measuring_canvas.js was asked for.
EM_JS(int, FontsAskedFor, (const char* part), {
  const wanted = UTF8ToString(part);
  return fakeFonts.asked.filter((font) => font.includes(wanted)).length;
});

// Puts a bar between lines but nothing between the pieces of one line, so a wrong break shows in a
// single string comparison.
std::string Joined(const TextBlock& block) {
  std::string all;
  for (const TextLine& line : block.lines) {
    if (!all.empty()) all += '|';
    for (const TextPiece& piece : line.pieces) all += piece.text;
  }
  return all;
}

TEST(BrowserTextLayoutTest, ALongLabelWrapsAtBlanksInsideItsBoxByTheBrowsersMeasure) {
  BrowserFontMeasure fonts;
  // 20 px letters are 10 px wide: 12 letters fit a line of 120 px.
  TextBlock block = TextLayout::Lay(fonts, BrowserFontMeasure::Chain("default"), {"Tap three alike to clear"}, 20,
                                    120.0f, 200.0f);
  EXPECT_EQ(block.pixelSize, 20);
  // "Tap three" is 9 letters, 90 px; with " alike" it would be 15 letters, 150 px, and pass the
  // 120 px box. The blank at a break belongs to neither line.
  EXPECT_EQ(Joined(block), "Tap three|alike to|clear");
  for (const TextLine& line : block.lines) EXPECT_LE(line.width, 120.0f);
  EXPECT_FLOAT_EQ(block.lines[0].width, 90.0f);
  // The line gap and the baseline are the font's own, not a guess.
  EXPECT_FLOAT_EQ(block.ascent, 16.0f);
  EXPECT_FLOAT_EQ(block.lineSkip, 20.0f);
  EXPECT_GT(FontsAskedFor("20px \"Tritile Sans\""), 0) << "our own shipped face comes first";
}

TEST(BrowserTextLayoutTest, AWordTooWideForTheBoxSetsTheLabelSmaller) {
  BrowserFontMeasure fonts;
  TextBlock block = TextLayout::Lay(fonts, BrowserFontMeasure::Chain("title"), {"Congratulations"}, 40, 240.0f, 100.0f);
  // The word has no blank to break at, so a single line shows that it was made smaller and not
  // split.
  ASSERT_EQ(block.lines.size(), 1u);
  EXPECT_LT(block.pixelSize, 40);
  EXPECT_GE(block.pixelSize, 20);
  EXPECT_LE(block.lines[0].width, 240.0f);
  EXPECT_GT(FontsAskedFor("bold "), 0) << "a title is measured in the bold face it is drawn in";
}

TEST(BrowserTextLayoutTest, PictographsGoToTheEmojiFaceAndLettersAndSuitsStayText) {
  BrowserFontMeasure fonts;
  struct Case {
    std::string text;
    std::vector<int> faces;
  };
  // The bare U+2665 stays text, while U+FE0F after U+2764 asks for the picture form and adds no
  // piece of its own.
  const Case cases[] = {
      {"Win", {BrowserFontMeasure::kText}},
      {"\u2665 5", {BrowserFontMeasure::kText}},                                     // a heart suit is a letter
      {"\u2764\uFE0F", {BrowserFontMeasure::kEmoji}},                               // asked as a picture
      {"Go \U0001F600", {BrowserFontMeasure::kText, BrowserFontMeasure::kEmoji}},  // a face at the end
      {"\u4E2D\u6587", {BrowserFontMeasure::kText}},
  };
  for (const Case& c : cases) {
    TextBlock block = TextLayout::Lay(fonts, BrowserFontMeasure::Chain("default"), {c.text}, 20, 1000.0f, 100.0f);
    ASSERT_EQ(block.lines.size(), 1u) << c.text;
    // Faces are listed in piece order, so this also checks that neighbours of one face share a
    // piece: the two Chinese characters give one entry.
    std::vector<int> faces;
    for (const TextPiece& piece : block.lines[0].pieces) faces.push_back(piece.face);
    EXPECT_EQ(faces, c.faces) << c.text;
  }
}

}  // namespace
}  // namespace tritile::platform
