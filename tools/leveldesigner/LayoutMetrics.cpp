/*
 * Measures a finished layout from its flat cell list, in one pass and without depending on the
 * order of the cells.
 */
#include "leveldesigner/LayoutMetrics.h"

#include <algorithm>
#include <cmath>

#include "leveldesigner/BoardGeometry.h"

namespace leveldesigner {

float LayoutMetrics::CentringOffset(const std::vector<TileCell>& cells) {
  float low = 1e9f, high = -1e9f, bottomLow = 1e9f, bottomHigh = -1e9f;
  for (const TileCell& cell : cells) {
    const float v = BoardGeometry::V(cell.kind, cell.row);
    low = std::min(low, v);
    high = std::max(high, v);
    if (cell.layer == 1) {
      bottomLow = std::min(bottomLow, static_cast<float>(cell.row));
      bottomHigh = std::max(bottomHigh, static_cast<float>(cell.row));
    }
  }
  // With no tile in layer 1 the bottom limits keep their starting values and cross over, and the
  // offset is 0. Otherwise layer 1 is measured in plain rows, the whole layout in V.
  if (cells.empty() || bottomLow > bottomHigh) return 0.0f;
  return (low + high) * 0.5f - (bottomLow + bottomHigh) * 0.5f - BoardGeometry::centreLineRows;
}

int LayoutMetrics::HighestLayer(const std::vector<TileCell>& cells) {
  int highest = 0;
  for (const TileCell& cell : cells) highest = std::max(highest, cell.layer);
  return highest;
}

}  // namespace leveldesigner
