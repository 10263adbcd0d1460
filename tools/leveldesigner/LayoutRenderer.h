#pragma once

#include <cstdint>
#include <vector>

#include "level/DecodedLevel.h"

namespace leveldesigner {

// Draws a level's layout the way the game places it: each tile where the
// placement puts it, layers painted bottom to top, darker below.
class LayoutRenderer {
 public:
  static constexpr int scale = 2;  // canvas units per pixel
  static constexpr int width = 600;
  static constexpr int height = 700;

  // RGB pixels, row 0 at the top.
  static std::vector<uint8_t> Render(const tritile::DecodedLevel& decoded, float centreCorrection);
};

}  // namespace leveldesigner
