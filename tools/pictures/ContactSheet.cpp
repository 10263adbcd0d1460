/*
 * Builds one RGBA buffer for a grid of equal cells, fills it with an opaque checkerboard, then
 * blends each placed picture over it. The constructor fixes the geometry from which Place turns an
 * index into a pixel position.
 */
#include "pictures/ContactSheet.h"

#include <algorithm>

namespace pictures {

ContactSheet::ContactSheet(int cellWidth, int cellHeight, int columns, int count)
    : cellWidth_(cellWidth), cellHeight_(cellHeight), columns_(std::max(columns, 1)) {
  // Rounds up so a partly filled last row gets its space: 9 pictures in 8 columns give (9 + 7) / 8
  // = 2 rows.
  const int rows = (std::max(count, 1) + columns_ - 1) / columns_;
  width_ = columns_ * (cellWidth_ + kGap) + kGap;
  height_ = rows * (cellHeight_ + kGap) + kGap;
  rgba_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const std::uint8_t v = ((x / 8 + y / 8) % 2 == 0) ? 236 : 212;
      std::uint8_t* px = &rgba_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(x)) *
                                4];
      px[0] = v;
      px[1] = v;
      px[2] = v;
      px[3] = 255;
    }
  }
}

// The index counts from 0, row by row, and must stay within the grid sized by the constructor.
void ContactSheet::Place(int index, const tritile::content::RgbaImage& picture) {
  const int ox = kGap + (index % columns_) * (cellWidth_ + kGap);
  const int oy = kGap + (index / columns_) * (cellHeight_ + kGap);
  // Crops a picture larger than its cell, so it cannot spill into a neighbour.
  for (int y = 0; y < std::min(picture.height, cellHeight_); ++y) {
    for (int x = 0; x < std::min(picture.width, cellWidth_); ++x) {
      const std::uint8_t* src =
          &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                         static_cast<std::size_t>(x)) *
                        4];
      std::uint8_t* dst =
          &rgba_[(static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(width_) +
                  static_cast<std::size_t>(ox + x)) *
                 4];
      const int a = src[3];
      // Adding 127 rounds to nearest: 255 at alpha 128 over 212 gives 59691 / 255 = 234, not 233.
      for (int c = 0; c < 3; ++c)
        dst[c] = static_cast<std::uint8_t>((src[c] * a + dst[c] * (255 - a) + 127) / 255);
    }
  }
}

}  // namespace pictures
