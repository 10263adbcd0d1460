#pragma once

#include <cstdint>
#include <vector>

namespace tritile::content {

// A picture as the renderer uploads it: 8-bit straight (not premultiplied)
// alpha, row-major, top row first, four bytes a pixel.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace tritile::content
