#pragma once

#include <vector>

#include "level/DecodedLevel.h"

namespace leveldesigner {

// One tile of a layout, decoded.
struct TileCell {
  int layer = 1;
  int kind = 1;
  int column = 0;
  int row = 0;

  static std::vector<TileCell> FromDecoded(const tritile::DecodedLevel& decoded);
};

}  // namespace leveldesigner
