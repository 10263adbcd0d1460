/*
 * Builds new shapes out of existing ones by wrapping their distance fields in a new function and
 * working out a matching box. Each result holds its own copies of the fields, so the operands may
 * be temporaries and are left unchanged. Asking for a distance runs through the whole chain of
 * wrapped fields, which is why the unions use the box to avoid part of the work.
 */
#include "content/pictures/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tritile::content {

// The box isn't checked against the field. One that is too small cuts the shape off and makes the
// unions skip it where it matters.
Shape::Shape(Field field, ShapeBounds bounds) : field_(std::move(field)), bounds_(bounds) {}

namespace {

// How far `p` is outside the box; a shape inside the box is at least this far.
float OutsideBox(Vec2 p, const ShapeBounds& box) {
  const float dx = std::max({box.left - p.x, 0.0f, p.x - box.right});
  const float dy = std::max({box.top - p.y, 0.0f, p.y - box.bottom});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Unions skip the second field wherever its box is already farther than
// the first shape: a gear's teeth or a paw's toes then cost a pixel only
// near where they are.
Shape Shape::Union(const Shape& other) const {
  return {[a = field_, b = other.field_, box = other.bounds_](Vec2 p) {
            const float da = a(p);
            // The first field is asked at every point and only the second can be skipped, so a
            // small detail is cheapest as `other`.
            if (OutsideBox(p, box) >= da) return da;
            return std::min(da, b(p));
          },
          ShapeBounds::Join(bounds_, other.bounds_)};
}

Shape Shape::SmoothUnion(const Shape& other, float radius) const {
  return {[a = field_, b = other.field_, box = other.bounds_, radius](Vec2 p) {
            const float da = a(p);
            // From here on the two distances differ by at least `radius`, so the blend below would
            // add nothing.
            if (OutsideBox(p, box) >= da + radius) return da;
            const float db = b(p);
            // `radius` must be above zero, as it divides. Where both distances are 0 and the
            // radius is 8, h is 1 and the result -2: the seam swells by a quarter of the radius,
            // which the box allows for.
            const float h = std::max(radius - std::fabs(da - db), 0.0f) / radius;
            return std::min(da, db) - h * h * radius * 0.25f;
          },
          ShapeBounds::Join(bounds_, other.bounds_).Grown(radius * 0.25f)};
}

// Boxes that don't touch meet in an inverted one, such as left 6 and right 4, which holds no
// point.
Shape Shape::Intersect(const Shape& other) const {
  return {[a = field_, b = other.field_](Vec2 p) { return std::max(a(p), b(p)); },
          ShapeBounds::Meet(bounds_, other.bounds_)};
}

Shape Shape::Subtract(const Shape& other) const {
  return {[a = field_, b = other.field_](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

// Shrinking keeps the old box, so Bounds() of a shrunken shape is larger than its inside.
Shape Shape::Grown(float by) const {
  return {[a = field_, by](Vec2 p) { return a(p) - by; }, bounds_.Grown(std::max(by, 0.0f))};
}

Shape Shape::Outline(float halfWidth) const {
  return {[a = field_, halfWidth](Vec2 p) { return std::fabs(a(p)) - halfWidth; },
          bounds_.Grown(halfWidth)};
}

Shape Shape::Moved(Vec2 by) const {
  return {[a = field_, by](Vec2 p) { return a(p - by); },
          {bounds_.left + by.x, bounds_.top + by.y, bounds_.right + by.x, bounds_.bottom + by.y}};
}

Shape Shape::Rotated(float radians, Vec2 pivot) const {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // The field is asked about the point turned back the other way.
  Field rotated = [a = field_, c, s, pivot](Vec2 p) {
    const Vec2 d = p - pivot;
    return a({pivot.x + c * d.x + s * d.y, pivot.y - s * d.x + c * d.y});
  };
  // The first corner replaces this start value; joining with it would pull the pivot into the box.
  ShapeBounds box{pivot.x, pivot.y, pivot.x, pivot.y};
  bool first = true;
  for (const Vec2 corner :
       {Vec2{bounds_.left, bounds_.top}, Vec2{bounds_.right, bounds_.top},
        Vec2{bounds_.left, bounds_.bottom}, Vec2{bounds_.right, bounds_.bottom}}) {
    const Vec2 d = corner - pivot;
    const Vec2 q{pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
    const ShapeBounds point{q.x, q.y, q.x, q.y};
    box = first ? point : ShapeBounds::Join(box, point);
    first = false;
  }
  return {std::move(rotated), box};
}

Shape Shape::Scaled(float sx, float sy, Vec2 pivot) const {
  // The smaller factor keeps stretched distances from being overstated, which would make a union
  // skip too early. Neither factor may be zero, as the field divides by both.
  const float shrink = std::min(std::fabs(sx), std::fabs(sy));
  Field scaled = [a = field_, sx, sy, pivot, shrink](Vec2 p) {
    return a({pivot.x + (p.x - pivot.x) / sx, pivot.y + (p.y - pivot.y) / sy}) * shrink;
  };
  const float x0 = pivot.x + (bounds_.left - pivot.x) * sx;
  const float x1 = pivot.x + (bounds_.right - pivot.x) * sx;
  const float y0 = pivot.y + (bounds_.top - pivot.y) * sy;
  const float y1 = pivot.y + (bounds_.bottom - pivot.y) * sy;
  // A negative factor swaps the two sides, so they are sorted again.
  return {std::move(scaled),
          {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)}};
}

}  // namespace tritile::content
