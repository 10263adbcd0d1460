#pragma once

#include "engine/Math.h"

namespace tritile {

// Where a tile of a layout sits inside its layer container, in canvas
// units. Kind 1 sits 64 left and 61 below kind 3 of the same column and
// row, so a tile of one kind covers the corners of four of the other.
class TilePlacement {
 public:
  static constexpr float tilePitch = 128.0f;

  // layerTypeID is the kind digit: 1, 2, and any other digit places as 3.
  // centre is the level's bottomCenterY with its centre correction added.
  static engine::Vec2 LocalPosition(int layerTypeID, int x, int y, float centre);

  // The same for a stored layer value (kind * 100 + column * 10 + row).
  static engine::Vec2 LocalPositionOfCord(int cord, float centre);
};

}  // namespace tritile
