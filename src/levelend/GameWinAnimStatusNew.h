#pragma once

namespace tritile {

// The steps of the win panel's sequence, in the order they run.
enum class GameWinAnimStatusNew {
  origin = 0,
  stars = 1,
  slider = 2,
  starReward = 3,
  emptySlider = 4,
  photoWall = 5,
  showContinue = 6,
};

const char* GameWinAnimStatusName(GameWinAnimStatusNew status);

}  // namespace tritile
