/*
 * Turns a level state into the text of its enumerator. The switch has no default, so a compiler
 * can warn when a new state lacks a case.
 */
#include "level/GameState.h"

namespace tritile {

const char* GameStateName(GameState s) {
  switch (s) {
    case GameState::loading: return "loading";
    case GameState::loaded: return "loaded";
    case GameState::playing: return "playing";
    case GameState::lockClick: return "lockClick";
    case GameState::success: return "success";
    case GameState::fail: return "fail";
    case GameState::explode: return "explode";
    case GameState::reviveFromSlotsFull: return "reviveFromSlotsFull";
    case GameState::reviveFromExplode: return "reviveFromExplode";
  }
  // Reached only by a value outside the enumerators, such as a bad cast.
  return "unknown";
}

}  // namespace tritile
