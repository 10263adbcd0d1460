/*
 * Turns a layer type and grid cell, given apart or packed in one number, into a local position,
 * with an offset for each layer type.
 */
#include "level/TilePlacement.h"

namespace tritile {

engine::Vec2 TilePlacement::LocalPosition(int layerTypeID, int x, int y, float centre) {
  const float column = tilePitch * static_cast<float>(x);
  const float row = tilePitch * (static_cast<float>(y) - centre);
  switch (layerTypeID) {
    case 1:
      return {column - 442.0f, row + 12.0f};
    case 2:
      return {column - 500.0f, row + 73.0f};
    default:
      return {column - 378.0f, row + 73.0f};
  }
}

engine::Vec2 TilePlacement::LocalPositionOfCord(int cord, float centre) {
  // For example, 215 is layer type 2, x 1, y 5; x and y have one digit each.
  return LocalPosition(cord / 100, (cord % 100) / 10, cord % 10, centre);
}

}  // namespace tritile
