/*
 * Turns the highest level into the bar's height, start and scroll position through fixed formulas.
 * The constructor does the one database query and keeps its results; the rest derives from them,
 * and Growth then steps the height frame by frame.
 */
#include "levelmap/MilestonePageLayout.h"

#include <algorithm>

#include "foundation/GlobalVariables.h"
#include "home/BgDB.h"

namespace tritile {

MilestonePageLayout::MilestonePageLayout(BgDB& db, std::int32_t highestLevel)
    : level(std::clamp(highestLevel, std::int32_t{1}, GlobalVariables::maxLevel)) {
  db.GetMilestone(level);
  // GetMilestone leaves its answer in the database's fields, so they are read before another query
  // can replace them.
  milestone = db.milestoneID;
  target = BarHeight(level, db.milestoneID, db.milestoneLocalLevelId, db.milestoneTotalLevels);
}

float MilestonePageLayout::BarHeight(std::int32_t highestLevel, std::int32_t milestoneID,
                                     std::int32_t localLevel, std::int32_t totalLevels) {
  const float h = static_cast<float>(highestLevel);
  // Both formulas give 95 at level 5. Past level 10, local level 3 of 10 in milestone 2 gives 0 +
  // 170 + 0.3 * 366 = 279.8.
  if (highestLevel <= 5) return 9.0f * h + 50.0f;
  if (highestLevel <= 10) return 15.0f * h + 20.0f;
  // A milestone of no levels (an unread table) would divide by zero; its
  // card is simply reached in full.
  const float part =
      totalLevels > 0 ? static_cast<float>(localLevel) / static_cast<float>(totalLevels) : 1.0f;
  return static_cast<float>(milestoneID - 2) * cardSpacing + firstCardHeight + part * cardSpacing;
}

float MilestonePageLayout::BarStart() const {
  // A target of 279.8 starts at 79.8; a target of 170 would start at -30 and is raised to 50.
  return std::max(target - growthShown, lowestStart);
}

std::string MilestonePageLayout::IndicatorText() const {
  return "Lv. " + std::to_string(level);
}

std::vector<MilestonePageLayout::Card> MilestonePageLayout::Cards(const BgDB& db) const {
  std::vector<Card> cards;
  for (std::size_t k = 1; k < db.milestoneRewards.size(); ++k) {
    const auto id = static_cast<std::int32_t>(k);
    cards.push_back(Card{id, id < milestone, db.milestoneRewards[k]});
  }
  return cards;
}

float MilestonePageLayout::ScrollPositionOf(int milestoneID) {
  return static_cast<float>(milestoneID - 3) * -cardSpacing - 800.0f;
}

float MilestonePageLayout::Growth::Frame(float frameSeconds) {
  if (finished) return lastShown;
  // From 50 to 59 with frames of 0.016 s (6.4 units), the heights shown are 50, 56.4 and 59.
  lastShown = std::min(current, end);
  finished = lastShown >= end;
  current += growthPerSecond * std::max(frameSeconds, 0.0f);
  return lastShown;
}

}  // namespace tritile
