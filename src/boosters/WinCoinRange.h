#pragma once

#include <cstdint>

namespace tritile {

// The random coin reward of the win popup, drawn in [min, max): 5 to 18.
struct WinCoinRange {
  static constexpr std::int32_t minGameWinCoin = 5;
  static constexpr std::int32_t maxGameWinCoin = 19;
};

}  // namespace tritile
