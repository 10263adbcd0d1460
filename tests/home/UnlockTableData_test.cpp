// The committed unlock table, held to what the rest of the game relies on:
// the reward of every milestone, the spans the home jigsaw and progress bar
// can show, and the picture lists the level generator counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "foundation/GlobalVariables.h"
#include "home/CatPhotoLevels.h"
#include "home/UnlockTable.h"

namespace tritile {
namespace {

// The reward table as the design fixes it: milestones 1-50 run in rounds of
// theme, coins, three backgrounds; then theme 14, 200 coins, backgrounds 34
// and 35, theme 15; then 200 coins to the end.
std::vector<MilestoneReward> DesignedRewards() {
  constexpr std::array<int, 10> roundCoins = {50, 100, 100, 120, 120, 120, 150, 150, 150, 150};
  std::vector<MilestoneReward> rewards = {{}};
  int theme = 4, bg = 4;
  for (int round = 0; round < 10; ++round) {
    rewards.push_back({MilestoneType::theme, theme++});
    rewards.push_back({MilestoneType::gold, roundCoins[static_cast<size_t>(round)]});
    for (int i = 0; i < 3; ++i) rewards.push_back({MilestoneType::bg, bg++});
  }
  rewards.insert(rewards.end(), {{MilestoneType::theme, 14},
                                 {MilestoneType::gold, 200},
                                 {MilestoneType::bg, 34},
                                 {MilestoneType::bg, 35},
                                 {MilestoneType::theme, 15}});
  while (rewards.size() < 62) rewards.push_back({MilestoneType::gold, 200});
  return rewards;
}

class ShippedUnlocks : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    table = new UnlockTable();
    issues = table->LoadFile(TRITILE_SOURCE_DIR "/data/unlocks/unlocks.txt");
  }
  static void TearDownTestSuite() { delete table; }
  int Span(size_t k) const { return table->milestoneLevel[k] - table->milestoneLevel[k - 1]; }

  static inline UnlockTable* table = nullptr;
  static inline std::vector<UnlockTableIssue> issues;
};

TEST_F(ShippedUnlocks, LoadsCleanly) {
  for (const UnlockTableIssue& issue : issues)
    ADD_FAILURE() << "line " << issue.line << ": " << issue.message;
  ASSERT_FALSE(table->empty());
}

TEST_F(ShippedUnlocks, MilestonesCoverTheWholeRoadWithSpansTheHomeCanShow) {
  const auto& levels = table->milestoneLevel;
  ASSERT_EQ(levels.size(), 62u);
  EXPECT_EQ(levels[0], 0);
  EXPECT_EQ(levels[1], 10) << "the challenge opens right after the first theme";
  EXPECT_EQ(levels.back(), GlobalVariables::maxLevel);
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end(), std::less_equal<>()));
  for (size_t k = 1; k < levels.size(); ++k) {
    SCOPED_TRACE("milestone " + std::to_string(k));
    EXPECT_GT(Span(k), 0);
    if (table->milestoneRewards[k].type == MilestoneType::bg) {
      EXPECT_TRUE(Span(k) == 10 || Span(k) == 20 || Span(k) == 30 || Span(k) == 50) << Span(k);
    }
  }
}

TEST_F(ShippedUnlocks, EveryMilestoneGivesTheDesignedReward) {
  const std::vector<MilestoneReward> designed = DesignedRewards();
  ASSERT_EQ(table->milestoneRewards.size(), designed.size());
  for (size_t k = 1; k < designed.size(); ++k) {
    SCOPED_TRACE("milestone " + std::to_string(k));
    EXPECT_EQ(table->milestoneRewards[k].type, designed[k].type);
    EXPECT_EQ(table->milestoneRewards[k].unlockingID, designed[k].unlockingID);
  }
  // The inverse lists point back at the milestone that grants each id.
  for (size_t id = 4; id <= 35; ++id) {
    const auto k = static_cast<size_t>(table->bgMilestoneID[id]);
    EXPECT_EQ(designed[k], (MilestoneReward{MilestoneType::bg, static_cast<std::int32_t>(id)}))
        << "background " << id;
  }
  for (size_t id = 4; id <= 15; ++id) {
    const auto k = static_cast<size_t>(table->themeMilestoneID[id]);
    EXPECT_EQ(designed[k], (MilestoneReward{MilestoneType::theme, static_cast<std::int32_t>(id)}))
        << "theme " << id;
  }
  for (size_t id = 0; id < 4; ++id) {
    EXPECT_EQ(table->bgMilestoneID[id], 0);
    EXPECT_EQ(table->themeMilestoneID[id], 0);
  }
}

TEST_F(ShippedUnlocks, PictureListsHoldOneDistinctKeyPerIdAfterAnUnusedEntry) {
  for (const auto* list : {&table->bgDatabase, &table->unlockThemeImagesDatabase}) {
    ASSERT_FALSE(list->empty());
    EXPECT_EQ((*list)[0], "");
    const std::set<std::string> keys(list->begin() + 1, list->end());
    EXPECT_EQ(keys.size(), list->size() - 1);
    EXPECT_EQ(keys.count(""), 0u);
  }
  EXPECT_EQ(table->bgDatabase.size() - 1, 35u);
  EXPECT_EQ(table->unlockThemeImagesDatabase.size() - 1, 15u);
}

// The progress popup places a cat marker at step * p - 435 with
// step = 62 / (span / 10) in whole numbers; the bar is 620 units long.
TEST_F(ShippedUnlocks, EveryCatMarkerSitsOnTheProgressBar) {
  for (const std::int32_t marker : CatPhotoLevels::progressBarCatIndicatorLevels) {
    SCOPED_TRACE("cat marker at level " + std::to_string(marker));
    size_t k = 1;
    while (table->milestoneLevel[k] < marker) ++k;
    const int span = Span(k);
    ASSERT_GE(span, 10) << "the marker's step would be 0";
    const int step = 62 / (span / 10);
    EXPECT_LE(step * (marker - table->milestoneLevel[k - 1]), 620) << "span " << span;
  }
}

// Keeps the pacing a player enjoys: a new theme arrives regularly and no
// stretch of the road goes without some reward for long.
TEST_F(ShippedUnlocks, ThemesArriveRegularlyAndRewardsNeverStallLong) {
  std::int32_t previousTheme = 0;
  for (size_t k = 1; k < table->milestoneLevel.size(); ++k) {
    EXPECT_LE(Span(k), 50) << "milestone " << k;
    if (table->milestoneRewards[k].type != MilestoneType::theme) continue;
    EXPECT_LE(table->milestoneLevel[k] - previousTheme, 200) << "theme at milestone " << k;
    previousTheme = table->milestoneLevel[k];
  }
}

}  // namespace
}  // namespace tritile
