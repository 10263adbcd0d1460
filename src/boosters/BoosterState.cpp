/*
 * Turns a booster state into its enumerator's name; a value outside the four listed gives an empty
 * string.
 */
#include "boosters/BoosterState.h"

namespace tritile {

const char* BoosterStateName(BoosterState state) {
  switch (state) {
    case BoosterState::locked: return "locked";
    case BoosterState::unlimited: return "unlimited";
    case BoosterState::ready: return "ready";
    case BoosterState::useCoin: return "useCoin";
  }
  return "";
}

}  // namespace tritile
