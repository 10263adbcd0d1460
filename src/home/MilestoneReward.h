#pragma once

#include <cstdint>

#include "home/MilestoneType.h"

namespace tritile {

// The one reward of a milestone: a theme id, a background id or a number
// of coins, by type.
struct MilestoneReward {
  MilestoneType type = MilestoneType::theme;
  std::int32_t unlockingID = 0;

  bool operator==(const MilestoneReward&) const = default;
};

}  // namespace tritile
