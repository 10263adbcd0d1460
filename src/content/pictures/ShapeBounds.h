#pragma once

#include <algorithm>

namespace tritile::content {

// The box a shape's inside lies in, in picture units. Rasterising visits
// only the pixels of this box, which is what keeps small shapes cheap.
struct ShapeBounds {
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;

  ShapeBounds Grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
  static ShapeBounds Join(const ShapeBounds& a, const ShapeBounds& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
  }
  static ShapeBounds Meet(const ShapeBounds& a, const ShapeBounds& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
  }
};

}  // namespace tritile::content
