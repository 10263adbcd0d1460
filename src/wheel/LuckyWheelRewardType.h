#pragma once

#include "foundation/BoosterType.h"

namespace tritile {

// What a slot of the lucky wheel, or its jackpot, pays.
enum class LuckyWheelRewardType { coin = 0, undo = 1, hint = 2, shuffle = 3 };

// The booster a booster reward adds to (coins have none: undo is answered
// and never used for them).
constexpr BoosterType LuckyWheelBooster(LuckyWheelRewardType type) {
  return type == LuckyWheelRewardType::hint      ? BoosterType::hint
         : type == LuckyWheelRewardType::shuffle ? BoosterType::shuffle
                                                 : BoosterType::undo;
}

const char* LuckyWheelRewardTypeName(LuckyWheelRewardType type);

}  // namespace tritile
