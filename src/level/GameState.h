#pragma once

namespace tritile {

// The level controller's state, which every component of the level scene
// consults before it acts.
enum class GameState {
  loading = 0,  // the layers are flying in
  loaded = 1,   // built, waiting for the first move
  playing = 2,
  lockClick = 3,  // taps refused while a lightning strike runs
  success = 4,
  fail = 5,     // lost with a full slot bar
  explode = 6,  // lost by a tile bomb
  reviveFromSlotsFull = 7,
  reviveFromExplode = 8,
};

// The next tap or booster use switches these to playing.
constexpr bool IsGameStatePreplay(GameState s) {
  return s == GameState::loaded || s == GameState::reviveFromSlotsFull ||
         s == GameState::reviveFromExplode;
}
constexpr bool IsGameStateEnd(GameState s) {
  return s == GameState::success || s == GameState::fail || s == GameState::explode;
}
constexpr bool IsGameStateGameOver(GameState s) {
  return s == GameState::fail || s == GameState::explode;
}

const char* GameStateName(GameState s);

}  // namespace tritile
