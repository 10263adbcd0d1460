#pragma once

#include <cstdint>

namespace tritile {

struct BoosterTuning {
  // Coin price of one booster use bought with coins.
  static constexpr std::int32_t boostByCoinAmount = 100;
};

}  // namespace tritile
