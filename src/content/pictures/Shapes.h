#pragma once

#include <vector>

#include "content/pictures/Shape.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// The primitive shapes every picture is built from, in picture units with
// y pointing down. Angles are in radians, clockwise on screen from the
// positive x axis (so pi/2 points down).
class Shapes {
 public:
  static Shape Circle(Vec2 centre, float radius);
  static Shape Ellipse(Vec2 centre, float rx, float ry);
  // `half` is half the width and height; `radius` rounds every corner.
  static Shape RoundedRect(Vec2 centre, Vec2 half, float radius);
  static Shape Capsule(Vec2 from, Vec2 to, float radius);
  // Round-capped segments through the points: tails, cracks, fuses.
  static Shape Polyline(std::vector<Vec2> points, float radius);
  // Any simple polygon, either winding.
  static Shape Polygon(std::vector<Vec2> points);
  static Shape Star(Vec2 centre, float outer, float inner, int points, float rotation);
  static Shape RegularPolygon(Vec2 centre, float radius, int sides, float rotation);
  // A band of `halfWidth` along the circle of `radius` from angle `from`
  // clockwise to `to`, with round ends.
  static Shape Arc(Vec2 centre, float radius, float from, float to, float halfWidth);
  // A heart whose point is down, `size` tall; flipped, it is a spade's leaf.
  static Shape Heart(Vec2 centre, float size, bool pointUp = false);
  // Everything below the curve y = baseY + sum of waves: hills and seas.
  struct Wave {
    float amplitude;
    float frequency;  // radians per unit of x
    float phase;
  };
  static Shape Hills(float baseY, std::vector<Wave> waves, float left, float right);
  // Everything on the side of the line through `point` that `normal` points away from.
  static Shape HalfPlane(Vec2 point, Vec2 normal);
  // Circles of `radius` on a grid of `spacing`, every other row shifted by half.
  static Shape DotGrid(Vec2 origin, float spacing, float radius, ShapeBounds area);
};

}  // namespace tritile::content
