#pragma once

#include <cstdint>

namespace tritile {

struct ReviveTuning {
  // Coin price of a revive, the alternative to watching its video.
  static constexpr std::int32_t reviveByCoinAmount = 300;
};

}  // namespace tritile
