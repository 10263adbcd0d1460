#pragma once

#include <functional>

#include "content/pictures/ShapeBounds.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// A shape as a signed distance field: negative inside, positive outside,
// in picture units. Distances rather than masks give every edge its
// anti-aliasing, strokes, outlines and soft shadows from one description,
// at whatever size the picture is asked for. The combinators keep
// distances exact outside and close enough inside for all of that.
class Shape {
 public:
  using Field = std::function<float(Vec2)>;

  Shape(Field field, ShapeBounds bounds);

  float Distance(Vec2 p) const { return field_(p); }
  const ShapeBounds& Bounds() const { return bounds_; }

  Shape Union(const Shape& other) const;
  // A union that melts the two together over `radius`: clouds, frosting.
  Shape SmoothUnion(const Shape& other, float radius) const;
  Shape Intersect(const Shape& other) const;
  Shape Subtract(const Shape& other) const;
  // Every edge moved outward by `by` (inward when negative), corners rounded.
  Shape Grown(float by) const;
  // A band of `halfWidth` on both sides of the edge: rings and strokes.
  Shape Outline(float halfWidth) const;
  Shape Moved(Vec2 by) const;
  Shape Rotated(float radians, Vec2 pivot) const;
  // Scaled about `pivot`; a negative x mirrors left and right.
  Shape Scaled(float sx, float sy, Vec2 pivot) const;

 private:
  Field field_;
  ShapeBounds bounds_;
};

}  // namespace tritile::content
