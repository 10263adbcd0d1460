/*
 * Gives each reward type its lowercase name; a value outside the four enumerators, such as a cast
 * 4, reads "coin".
 */
#include "wheel/LuckyWheelRewardType.h"

namespace tritile {

const char* LuckyWheelRewardTypeName(LuckyWheelRewardType type) {
  switch (type) {
    case LuckyWheelRewardType::coin: return "coin";
    case LuckyWheelRewardType::undo: return "undo";
    case LuckyWheelRewardType::hint: return "hint";
    case LuckyWheelRewardType::shuffle: return "shuffle";
  }
  return "coin";
}

}  // namespace tritile
