#pragma once

#include <vector>

#include "leveldesigner/TileCell.h"

namespace leveldesigner {

// Measures of a layout shared by the designer and the checker.
class LayoutMetrics {
 public:
  // A correction centres a layout when it leaves it this close to the
  // centre line: half a row steps leave up to a quarter either way, and a
  // layout midway between two steps may take either.
  static constexpr float centringTolerance = 0.3f;

  // How far the middle of the whole layout lies above the board's centre
  // line when layer 1 is centred, in rows: the centre correction that
  // centres the layout is this value to within centringTolerance.
  static float CentringOffset(const std::vector<TileCell>& cells);
  static int HighestLayer(const std::vector<TileCell>& cells);
};

}  // namespace leveldesigner
