#pragma once

#include <functional>
#include <vector>

#include "content/pictures/Ink.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// What a shape is filled with: one ink, a gradient, or a pattern worked out
// per point. Gradients blend their stops in straight alpha.
class Paint {
 public:
  struct Stop {
    float at;
    Ink ink;
  };

  Paint(Ink ink);  // implicit: a plain ink is the common case of a paint
  static Paint Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  static Paint Linear(Vec2 from, Vec2 to, Ink first, Ink last);
  static Paint Radial(Vec2 centre, float radius, std::vector<Stop> stops);
  static Paint Radial(Vec2 centre, float radius, Ink inner, Ink outer);
  static Paint Pattern(std::function<Ink(Vec2)> pattern);

  Ink At(Vec2 p) const;
  bool IsSolid() const { return kind_ == Kind::Solid; }

 private:
  enum class Kind { Solid, Linear, Radial, Pattern };
  Paint() = default;
  Ink Sample(float t) const;

  Kind kind_ = Kind::Solid;
  Ink solid_;
  Vec2 origin_;
  Vec2 axis_;  // linear: direction over its squared length; radial: unused
  float radius_ = 1.0f;
  std::vector<Stop> stops_;
  std::function<Ink(Vec2)> pattern_;
};

}  // namespace tritile::content
