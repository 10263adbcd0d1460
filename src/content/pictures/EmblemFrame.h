#pragma once

#include <utility>
#include <vector>

#include "content/pictures/Vec2.h"

namespace tritile::content {

// Maps an emblem's own coordinates (-0.5..0.5 across its square) into the
// picture, so each emblem is written once and drawn at any place and size.
struct EmblemFrame {
  Vec2 centre;
  float size;

  Vec2 operator()(float x, float y) const { return {centre.x + x * size, centre.y + y * size}; }
  float operator()(float length) const { return length * size; }
  std::vector<Vec2> Points(std::initializer_list<std::pair<float, float>> points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (const auto& [x, y] : points) out.push_back((*this)(x, y));
    return out;
  }
};

}  // namespace tritile::content
