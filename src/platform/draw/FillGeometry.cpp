/*
 * Works out which part of an image is drawn and where, for plain, straight and radial fills.
 * PictureRect comes first, because its result is the `full` rectangle that RadialFan and CutOf
 * work in. Fill amounts come from the image itself; these functions map them onto `full` and onto
 * fractions of the picture. Nothing is kept between calls.
 */
#include "platform/draw/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace tritile::platform {

namespace {

// Where a point of `rect` is, as a fraction of it: x from the left, y from
// the top.
engine::Vec2 Fraction(const engine::Rect& rect, engine::Vec2 p) {
  // Local y points up and the fraction runs down, so y is measured from the top edge. The
  // rectangle must have a size other than zero on both axes.
  return {(p.x - (rect.center.x - rect.size.x * 0.5f)) / rect.size.x,
          ((rect.center.y + rect.size.y * 0.5f) - p.y) / rect.size.y};
}

// The point where a ray from the centre leaves the rectangle.
engine::Vec2 EdgePoint(const engine::Rect& rect, float degrees) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  engine::Vec2 d{std::cos(r), std::sin(r)};
  // Distances along the ray to the vertical and the horizontal sides; the nearer one is where it
  // leaves. A ray parallel to a pair of sides gets 1e30 so that the other distance wins. In a 200
  // x 100 rectangle, 0 degrees gives tx = 100 and the point (100, 0) from the centre.
  float tx = std::fabs(d.x) > 1e-6f ? rect.size.x * 0.5f / std::fabs(d.x) : 1e30f;
  float ty = std::fabs(d.y) > 1e-6f ? rect.size.y * 0.5f / std::fabs(d.y) : 1e30f;
  return rect.center + d * std::min(tx, ty);
}

}  // namespace

engine::Rect FillGeometry::PictureRect(const engine::Image& image, int pictureWidth, int pictureHeight) {
  const engine::Vec2 size = image.gameObject().size();
  engine::Rect full{{0, 0}, size};
  if (image.preserveAspect() && pictureWidth > 0 && pictureHeight > 0) {
    float aspect = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
    // An object wider than the picture's shape keeps its height and narrows: a square picture in
    // 200 x 100 gets 100 x 100. Otherwise the height gives way.
    if (size.x / size.y > aspect) {
      full.size.x = size.y * aspect;
    } else {
      full.size.y = size.x / aspect;
    }
  }
  return full;
}

// `fan` is written only when the result is Partial; after None or Empty it still holds what the
// caller passed in.
FillGeometry::Radial FillGeometry::RadialFan(const engine::Image& image, const engine::Rect& full, Fan& fan) {
  if (image.fillMethod() != engine::FillMethod::Radial360) return Radial::None;
  engine::RadialSweep sweep = image.FilledSweep();
  if (std::fabs(sweep.sweepDegrees) < 0.01f) return Radial::Empty;
  if (std::fabs(sweep.sweepDegrees) >= 359.99f) return Radial::None;
  float from = sweep.startDegrees;
  float to = sweep.startDegrees + sweep.sweepDegrees;
  std::vector<float> angles = {from, to};
  float lo = std::min(from, to);
  float hi = std::max(from, to);
  // The rectangle's corners inside the sweep keep the fan's outline on
  // the rectangle's edges.
  float corner = std::atan2(full.size.y, full.size.x) * 180.0f / std::numbers::pi_v<float>;
  // A sweep may run below 0 degrees or backwards, so each corner is tried a turn at a time from
  // two turns back. In a square, a sweep from 90 to 0 picks up the corner at 45. The strict
  // comparison keeps a corner that equals an end from entering twice.
  for (float base : {corner, 180.0f - corner, 180.0f + corner, 360.0f - corner}) {
    for (float a = base - 720.0f; a <= hi; a += 360.0f) {
      if (a > lo && a < hi) angles.push_back(a);
    }
  }
  // The outline has to run from the start of the sweep to its end, so a negative sweep sorts
  // downwards.
  if (to > from) {
    std::sort(angles.begin(), angles.end());
  } else {
    std::sort(angles.begin(), angles.end(), std::greater<>());
  }
  // The centre comes first, then the outline; `picture` is rebuilt to match it index by index.
  fan.points = {full.center};
  for (float a : angles) fan.points.push_back(EdgePoint(full, a));
  fan.picture.clear();
  for (engine::Vec2 p : fan.points) fan.picture.push_back(Fraction(full, p));
  return Radial::Partial;
}

bool FillGeometry::CutOf(const engine::Image& image, const engine::Rect& full, Cut& cut) {
  const engine::Vec2 size = image.gameObject().size();
  engine::Rect filled = image.FilledRect();
  // The fill is measured against the object's rectangle, then applied as fractions to `full`. If
  // the left half of a 200 x 100 object is filled and `full` is 100 x 100, the extent is (0.5, 1)
  // and `shown` is 50 x 100 centred at x = -25.
  engine::Vec2 topLeft =
      Fraction({{0, 0}, size}, {filled.center.x - filled.size.x * 0.5f, filled.center.y + filled.size.y * 0.5f});
  engine::Vec2 extent{filled.size.x / size.x, filled.size.y / size.y};
  if (extent.x <= 0.0f || extent.y <= 0.0f) return false;
  cut.shown = {{full.center.x - full.size.x * 0.5f + full.size.x * (topLeft.x + extent.x * 0.5f),
                full.center.y + full.size.y * 0.5f - full.size.y * (topLeft.y + extent.y * 0.5f)},
               {full.size.x * extent.x, full.size.y * extent.y}};
  cut.part = {topLeft.x, topLeft.y, extent.x, extent.y};
  // The margin absorbs rounding in the divisions above.
  cut.whole = extent.x > 0.9999f && extent.y > 0.9999f;
  return true;
}

}  // namespace tritile::platform
