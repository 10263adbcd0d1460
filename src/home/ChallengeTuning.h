#pragma once

#include <cstdint>

namespace tritile {

// The challenge mode's price and opening level. The main level and the home
// page ask when the mode opens, so this lives where both can read it.
struct ChallengeTuning {
  static constexpr std::int32_t challengeLevelCoinCost = 50;
  // The mode opens after this main level.
  static constexpr std::int32_t challengeUnlockLevel = 10;
};

}  // namespace tritile
