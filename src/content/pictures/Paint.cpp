/*
 * Builds a paint through one of the factories, then answers the colour at a point through At. Both
 * gradients reduce the point to a single position t, and Sample turns that into a blend of the two
 * surrounding stops.
 */
#include "content/pictures/Paint.h"

#include <algorithm>
#include <utility>

namespace tritile::content {

Paint::Paint(Ink ink) : solid_(ink) {}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  Paint paint;
  paint.kind_ = Kind::Linear;
  paint.origin_ = from;
  const Vec2 d = to - from;
  const float len = d.x * d.x + d.y * d.y;
  // Dividing by the squared length makes the dot product in At run from 0 to 1: from x = 10 to 30
  // the axis is 0.05, so x = 20 gives 0.5. Equal ends give a zero axis, and t is 0 everywhere.
  paint.axis_ = len > 0.0f ? d / len : Vec2{};
  paint.stops_ = std::move(stops);
  return paint;
}

Paint Paint::Linear(Vec2 from, Vec2 to, Ink first, Ink last) {
  return Linear(from, to, {{0.0f, first}, {1.0f, last}});
}

Paint Paint::Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
  Paint paint;
  paint.kind_ = Kind::Radial;
  paint.origin_ = centre;
  // At divides by the radius, so zero or less is replaced.
  paint.radius_ = radius > 0.0f ? radius : 1.0f;
  paint.stops_ = std::move(stops);
  return paint;
}

Paint Paint::Radial(Vec2 centre, float radius, Ink inner, Ink outer) {
  return Radial(centre, radius, {{0.0f, inner}, {1.0f, outer}});
}

Paint Paint::Pattern(std::function<Ink(Vec2)> pattern) {
  Paint paint;
  paint.kind_ = Kind::Pattern;
  paint.pattern_ = std::move(pattern);
  return paint;
}

// Stops must be in ascending order. Outside their range the nearest end colour holds.
Ink Paint::Sample(float t) const {
  if (stops_.empty()) return solid_;
  if (t <= stops_.front().at) return stops_.front().ink;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].at) {
      const Stop& a = stops_[i - 1];
      const Stop& b = stops_[i];
      const float span = b.at - a.at;
      return Ink::Mix(a.ink, b.ink, span > 0.0f ? (t - a.at) / span : 1.0f);
    }
  }
  return stops_.back().ink;
}

Ink Paint::At(Vec2 p) const {
  switch (kind_) {
    case Kind::Solid:
      return solid_;
    case Kind::Linear: {
      const Vec2 d = p - origin_;
      return Sample(d.x * axis_.x + d.y * axis_.y);
    }
    case Kind::Radial:
      return Sample((p - origin_).Length() / radius_);
    case Kind::Pattern:
      return pattern_(p);
  }
  return solid_;
}

}  // namespace tritile::content
