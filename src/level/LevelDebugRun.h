#pragma once

#include <cstdint>

namespace tritile {

// A debug override set from the level's debug buttons for the next level.
struct LevelDebugRun {
  // Number of tile pictures of the next generated level; 0 = none.
  std::int32_t tempLevelTileTypes = 0;
};

}  // namespace tritile
