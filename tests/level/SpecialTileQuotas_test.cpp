/*
 * Runs the drawing of special tile counts with scripted answers in place of chance, so that both
 * the counts and the sequence of draws are exact. A case supplies a level and two fixed answers to
 * a recorder; the draw asks that recorder, and the test compares the resulting quotas and the
 * written log with the case. The log matters as much as the counts, because a draw that is added,
 * dropped or moved changes what every later draw receives from a real random source.
 */
#include "level/SpecialTileQuotas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tritile {
namespace {

// Answers every count draw with `count` steps above its minimum (capped at
// the top) and every percent draw with `percent`, and writes down each draw
// in the order asked.
class RecordedChances final : public SpecialTileChances {
 public:
  RecordedChances(int countStep, int percentAnswer) : step(countStep), percent(percentAnswer) {}
  int Count(int min, int max) override {
    asked.push_back("count " + std::to_string(min) + "-" + std::to_string(max));
    // The upper bound is exclusive, hence max - 1. For the range 0-6 a step of 9 gives min(9, 5) =
    // 5 coins, while for 1-3 a step of 1 gives min(2, 2) = 2 bombs.
    return std::min(min + step, max - 1);
  }
  int Draw(Percent which) override {
    asked.push_back(which == Percent::randomBomb ? "bomb%" : "mixed%");
    return percent;
  }
  std::vector<std::string> asked;

 private:
  int step;
  int percent;
};

// The cases fill this struct by position, so its fields must keep their order. Swapping the two
// int answers would still compile and quietly change what a case tests.
struct QuotaCase {
  const char* why;
  SpecialTileQuotas::Level level;
  int countStep;
  // One answer serves both percent draws of a case, so it has to suit both. The values sit on the
  // edges of the ranges: 19 still draws bombs by chance, 20 no longer does.
  int percent;
  SpecialTileQuotas expected;
  std::vector<std::string> asked;
};

class SpecialTileQuotasTest : public testing::TestWithParam<QuotaCase> {};

TEST_P(SpecialTileQuotasTest, DrawsInOrderAndCountsEachKind) {
  const QuotaCase& c = GetParam();
  RecordedChances chances(c.countStep, c.percent);
  const SpecialTileQuotas q = SpecialTileQuotas::Draw(c.level, chances);
  EXPECT_EQ(q.coins, c.expected.coins) << c.why;
  EXPECT_EQ(q.bombs, c.expected.bombs) << c.why;
  EXPECT_EQ(q.fanBombs, c.expected.fanBombs) << c.why;
  EXPECT_EQ(q.questionTiles, c.expected.questionTiles) << c.why;
  EXPECT_EQ(q.lightningTiles, c.expected.lightningTiles) << c.why;
  EXPECT_EQ(q.bombsDrawnByChance, c.expected.bombsDrawnByChance) << c.why;
  // Comparing the whole log also proves which questions are not asked. The plain replay draws
  // nothing at all, and the fixed bomb level 11 draws its coins but asks for no bomb percentage.
  EXPECT_EQ(chances.asked, c.asked) << c.why;
}

// Expected counts: coins, bombs, fan bombs, question tiles, lightning tiles, bombs by chance.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialTileQuotasTest,
    testing::Values(
        QuotaCase{"a replay of an early level stays plain", {3, 9, 45, 0}, 9, 0, {}, {}},
        QuotaCase{"the coin limit grows with the tile count",
                  {30, 30, 101, 0},
                  9,
                  0,
                  {5, 0, 0, 0, 0, false},
                  {"count 0-6"}},
        QuotaCase{"a fixed bomb level that is also a fan bomb level",
                  {11, 11, 50, 0},
                  0,
                  0,
                  {0, 1, 3, 0, 0, false},
                  {"count 0-3"}},
        QuotaCase{"question skins on their levels, fan bombs on every fifth",
                  {56, 56, 70, 0},
                  1,
                  50,
                  {1, 0, 3, 6, 0, false},
                  {"count 0-4", "bomb%"}},
        QuotaCase{"one visit in five draws bombs and remembers the level",
                  {57, 57, 60, 0},
                  1,
                  19,
                  {1, 2, 0, 0, 0, true},
                  {"count 0-4", "bomb%", "count 1-3"}},
        QuotaCase{"a replay of that level draws them again",
                  {57, 60, 60, 57},
                  0,
                  20,
                  {0, 1, 0, 0, 0, false},
                  {"count 0-4", "bomb%", "count 1-3"}},
        QuotaCase{"lightning on its levels",
                  {64, 64, 100, 0},
                  0,
                  99,
                  {0, 0, 0, 0, 3, false},
                  {"count 0-5", "bomb%"}},
        QuotaCase{"above 70: 13 to 49 gives six question and three lightning",
                  {71, 71, 40, 0},
                  0,
                  49,
                  {0, 0, 3, 6, 3, false},
                  {"count 0-3", "bomb%", "mixed%"}},
        QuotaCase{"above 70: 84 and up gives lightning only",
                  {74, 74, 40, 0},
                  0,
                  84,
                  {0, 0, 0, 0, 3, false},
                  {"count 0-3", "bomb%", "mixed%"}},
        QuotaCase{"above 70: 50 to 66 gives three question tiles",
                  {77, 77, 40, 0},
                  0,
                  66,
                  {0, 0, 0, 3, 0, false},
                  {"count 0-3", "bomb%", "mixed%"}}));

}  // namespace
}  // namespace tritile
