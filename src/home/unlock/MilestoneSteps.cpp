/*
 * Pure arithmetic on level numbers, with no state, that decides what a background level shows and
 * where the bar's cat markers go.
 */
#include "home/unlock/MilestoneSteps.h"

#include <algorithm>

namespace tritile {

JigsawStep MilestoneSteps::JigsawStepFor(std::int32_t totalLevels, std::int32_t localLevel) {
  std::int32_t every = 0;
  switch (totalLevels) {
    case 10: every = 1; break;
    case 20: every = 2; break;
    case 30: every = 3; break;
    case 50: every = 5; break;
    default: return JigsawStep::nothing;
  }
  // The default case has returned by now, so the divisor is not zero. With 30 levels, local level
  // 6 gives a curtain piece and 7 the progress popup.
  return localLevel % every == 0 ? JigsawStep::curtain : JigsawStep::progress;
}

std::int32_t MilestoneSteps::IndicatorStep(std::int32_t totalLevels) {
  const std::int32_t tens = totalLevels / 10;
  // Both divisions drop the remainder: 20 levels give 62 / 2 = 31 units, 50 levels give 62 / 5 =
  // 12.
  return tens > 0 ? 62 / tens : 0;
}

std::vector<std::int32_t> MilestoneSteps::IndicatorSpots(std::span<const std::int32_t> milestoneLevel,
                                                         std::int32_t milestoneID,
                                                         std::span<const std::int32_t> catLevels) {
  std::vector<std::int32_t> spots;
  // The entry before milestoneID is read too, so ids run from 1 to size - 1.
  if (milestoneID < 1 || milestoneID >= static_cast<std::int32_t>(milestoneLevel.size())) return spots;
  const std::int32_t first = milestoneLevel[static_cast<size_t>(milestoneID - 1)];
  const std::int32_t last = milestoneLevel[static_cast<size_t>(milestoneID)];
  for (const std::int32_t level : catLevels) {
    // Both ends count: between 20 and 40, level 20 gives spot 0 and level 40 spot 20.
    if (level == 0 || level < first || level > last) continue;
    const std::int32_t spot = level - first;
    if (std::find(spots.begin(), spots.end(), spot) == spots.end()) spots.push_back(spot);
  }
  return spots;
}

}  // namespace tritile
