/*
 * Maps each booster type to its fixed lowercase text, or an empty string otherwise.
 */
#include "boosters/BoosterTypeText.h"

namespace tritile {

std::string BoosterTypeText(BoosterType type) {
  switch (type) {
    case BoosterType::undo: return "undo";
    case BoosterType::hint: return "hint";
    case BoosterType::shuffle: return "shuffle";
  }
  return {};
}

}  // namespace tritile
