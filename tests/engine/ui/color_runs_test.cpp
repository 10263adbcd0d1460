/*
 * Parses colour markup into runs of text with one colour each and compares them with a table of
 * expected runs. Tags nest, and closing one returns to the colour around it; markup that does not
 * parse is kept as ordinary text. The last test goes through Text, which supplies its own colour
 * as the base and can also give the text without its tags.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/ColorRuns.h"
#include "engine/ui/HexColor.h"
#include "engine/ui/Text.h"

namespace engine {

// Lets GoogleTest print a run readably on failure. It has to stand in the namespace of TextRun to
// be found. The alpha is written separately, so runs that differ only there can be told apart.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << '"' << run.text << "\" " << FormatHexColor(run.color) << " a=" << run.color.a;
}

namespace {

// Half-transparent, so the tests also see that tagged runs keep the base alpha.
constexpr Color kBase{1.0f, 1.0f, 1.0f, 0.5f};
// A tag gives only red, green and blue, so the alpha of 0.5 here comes from the base colour.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 0.5f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 0.5f};

struct RunsCase {
  const char* name;
  const char* text;
  std::vector<TextRun> runs;
};

class ColorRunsTest : public ::testing::TestWithParam<RunsCase> {};

TEST_P(ColorRunsTest, Parses) {
  EXPECT_EQ(ParseColorRuns(GetParam().text, kBase), GetParam().runs);
}

// In "Nested", b is green, c falls back to red and d to the base. In "ExtraClose" the second
// closing tag has nothing left to close and becomes text. "SameColourMerges" gives one run because
// the tag's white with the base alpha equals the base colour.
INSTANTIATE_TEST_SUITE_P(
    Markup, ColorRunsTest,
    ::testing::Values(
        RunsCase{"Empty", "", {}},
        RunsCase{"Plain", "12 moves", {{"12 moves", kBase}}},
        RunsCase{"OneTag", "Get <color=#FF0000>3</color> stars", {{"Get ", kBase}, {"3", kRed}, {" stars", kBase}}},
        RunsCase{"LowerCaseHex", "<color=#ff0000>x</color>", {{"x", kRed}}},
        RunsCase{"Nested",
                 "<color=#FF0000>a<color=#00FF00>b</color>c</color>d",
                 {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        RunsCase{"UnclosedColoursTheRest", "a<color=#00FF00>rest", {{"a", kBase}, {"rest", kGreen}}},
        RunsCase{"EmptyRunsDropped", "<color=#FF0000></color>x", {{"x", kBase}}},
        RunsCase{"SameColourMerges", "<color=#FFFFFF>a</color>b", {{"ab", kBase}}},
        RunsCase{"Utf8PassesThrough", "<color=#00FF00>★ 3</color> × 2", {{"★ 3", kGreen}, {" × 2", kBase}}},
        // Malformed markup stays visible as written.
        RunsCase{"StrayClose", "a</color>b", {{"a</color>b", kBase}}},
        RunsCase{"ExtraClose", "<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", kBase}}},
        RunsCase{"BadHex", "<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
        RunsCase{"ShortHex", "<color=#F00>x", {{"<color=#F00>x", kBase}}},
        RunsCase{"NoHash", "<color=FF0000>x", {{"<color=FF0000>x", kBase}}},
        RunsCase{"Unterminated", "<color=#FF0000 x", {{"<color=#FF0000 x", kBase}}},
        RunsCase{"OtherTag", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
        RunsCase{"LoneAngles", "a < b <", {{"a < b <", kBase}}},
        RunsCase{"AngleBeforeTag", "<<color=#FF0000>x", {{"<", kBase}, {"x", kRed}}},
        RunsCase{"TagCutShort", "x<color=", {{"x<color=", kBase}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(TextTest, PlainTextDropsTheMarkupAndRunsUseTheTextColour) {
  Text label("<color=#FFD700>250</color> coins");
  // Set after the text, yet the untagged run must show it.
  label.SetColor(kGreen);
  EXPECT_EQ(label.PlainText(), "250 coins");
  ASSERT_EQ(label.Runs().size(), 2u);
  EXPECT_EQ(label.Runs()[1], (TextRun{" coins", kGreen}));
}

}  // namespace
}  // namespace engine
