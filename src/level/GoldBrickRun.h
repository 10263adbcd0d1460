#pragma once

#include <cstdint>

namespace tritile {

// The gold bricks of the level being played. A replay of the same level keeps
// the count drawn for it. It lasts for one run of the game and is never saved.
struct GoldBrickRun {
  std::int32_t goldBrickCount = 0;
  // The level for which goldBrickCount was drawn.
  std::int32_t goldBrickLevelId = 0;
  // Gold bricks collected in the current level.
  std::int32_t goldBrickLevelGain = 0;
};

}  // namespace tritile
