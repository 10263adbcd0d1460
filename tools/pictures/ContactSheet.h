#pragma once

#include <cstdint>
#include <vector>

#include "content/pictures/RgbaImage.h"

namespace pictures {

// Pictures laid out in a grid on a light checkerboard, so transparency
// and soft shadows show.
class ContactSheet {
 public:
  ContactSheet(int cellWidth, int cellHeight, int columns, int count);

  void Place(int index, const tritile::content::RgbaImage& picture);
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

 private:
  static constexpr int kGap = 6;
  int cellWidth_;
  int cellHeight_;
  int columns_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace pictures
