#pragma once

#include <optional>

#include "foundation/BoosterType.h"

namespace tritile {

// What one day of the calendar gives when claimed once: coins, boosters of
// one kind, or both. A claim after a rewarded ad pays it three times.
struct DailyGift {
  // The calendar day it belongs to (1 to 10), so that a gift shown for one
  // day is never paid as the gift of another.
  int day = 0;
  int coins = 0;
  int boosterCount = 0;
  // Set exactly when boosterCount > 0.
  std::optional<BoosterType> booster;

  friend bool operator==(const DailyGift&, const DailyGift&) = default;
};

}  // namespace tritile
