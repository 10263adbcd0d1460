/*
 * Turns a home state into a fixed text, which HomeStateControl puts among its described fields.
 */
#include "home/HomeState.h"

namespace tritile {

const char* HomeStateName(HomeState state) {
  switch (state) {
    case HomeState::origin: return "origin";
    case HomeState::themeProgress: return "themeProgress";
    case HomeState::themeUnlock: return "themeUnlock";
    case HomeState::challengeUnlock: return "challengeUnlock";
    case HomeState::goldProgress: return "goldProgress";
    case HomeState::goldUnlock: return "goldUnlock";
    case HomeState::bgProgress: return "bgProgress";
    case HomeState::bgJigsaw: return "bgJigsaw";
    case HomeState::bgUnlock: return "bgUnlock";
    case HomeState::goldBrickGain: return "goldBrickGain";
  }
  // Reached when a number outside the enum was cast to HomeState; no case above matches it.
  return "unknown";
}

}  // namespace tritile
