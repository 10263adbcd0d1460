/*
 * Pins down the arithmetic behind a milestone's jigsaw and progress bar by calling MilestoneSteps
 * directly, with no scene or save. Levels inside a milestone are counted from its start, so a
 * level's place is its number minus the milestone before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "home/unlock/MilestoneSteps.h"

namespace tritile {
namespace {

TEST(MilestoneSteps, CurtainPiecesComeOffByTheSpanOfTheMilestone) {
  struct Case {
    int total;
    int local;
    JigsawStep step;
  };
  // The spans 10, 20, 30 and 50 give up pieces at different paces: with 30, level 2 moves the
  // progress and level 3 takes a piece. The spans 15 and 40 yield nothing.
  const Case cases[] = {
      {10, 1, JigsawStep::curtain},   {10, 9, JigsawStep::curtain},
      {20, 7, JigsawStep::progress},  {20, 8, JigsawStep::curtain},
      {30, 2, JigsawStep::progress},  {30, 3, JigsawStep::curtain},  {30, 27, JigsawStep::curtain},
      {50, 4, JigsawStep::progress},  {50, 5, JigsawStep::curtain},  {50, 45, JigsawStep::curtain},
      {15, 3, JigsawStep::nothing},   {40, 4, JigsawStep::nothing},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MilestoneSteps::JigsawStepFor(c.total, c.local), c.step) << c.total << " levels, level " << c.local;
  }
  // Nine pieces before the last level, whatever the span.
  for (const int total : {10, 20, 30, 50}) {
    int pieces = 0;
    // Stops before the last level. For a span of 30 the pieces fall on 3, 6 and so on up to 27,
    // which makes nine.
    for (int local = 1; local < total; ++local) {
      pieces += MilestoneSteps::JigsawStepFor(total, local) == JigsawStep::curtain ? 1 : 0;
    }
    EXPECT_EQ(pieces, 9) << total;
  }
}

TEST(MilestoneSteps, CatMarkersSitOnTheBarAtTheirLevels) {
  struct StepCase {
    int total;
    int step;
  };
  // The step is 62 / (span / 10) in whole numbers: 30 gives 62 / 3 = 20 and 50 gives 62 / 5 = 12.
  // A span of 5 has no whole ten and yields 0.
  for (const StepCase c : {StepCase{10, 62}, StepCase{20, 31}, StepCase{30, 20}, StepCase{50, 12}, StepCase{5, 0}}) {
    EXPECT_EQ(MilestoneSteps::IndicatorStep(c.total), c.step) << c.total;
  }

  // Milestone 3 runs from level 21 to 40 and holds the cats of 22 and 31;
  // a cat listed twice gets one marker, and the ends of the span count.
  const std::array<std::int32_t, 4> milestoneLevel = {0, 10, 20, 40};
  const std::array<std::int32_t, 6> cats = {7, 20, 22, 31, 31, 41};
  // Spots are offsets from level 20: 20, 22 and 31 become 0, 2 and 11, while 41 lies past the end.
  EXPECT_EQ(MilestoneSteps::IndicatorSpots(milestoneLevel, 3, cats), (std::vector<std::int32_t>{0, 2, 11}));
  EXPECT_EQ(MilestoneSteps::IndicatorSpots(milestoneLevel, 1, cats), (std::vector<std::int32_t>{7}));
  EXPECT_TRUE(MilestoneSteps::IndicatorSpots(milestoneLevel, 4, cats).empty()) << "no such milestone";

  const engine::Vec2 at = MilestoneSteps::IndicatorPosition(MilestoneSteps::IndicatorStep(20), 22 - 20);
  // For level 22 this is 31 * 2 - 435 = -373.
  EXPECT_FLOAT_EQ(at.x, 31.0f * (22 - 20) - 435);
  EXPECT_FLOAT_EQ(at.y, -39.0f);
}

}  // namespace
}  // namespace tritile
