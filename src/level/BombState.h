#pragma once

namespace tritile {

// The bomb a tile may carry.
enum class BombState {
  nobomb = 0,
  inactivate = 1,  // present, countdown not started
  activate = 2,    // counting down
  explode = 3,
  pause = 4,
};

}  // namespace tritile
