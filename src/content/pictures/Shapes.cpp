/*
 * Makes the basic shapes as distance fields, each paired with a box for its inside. The parameters
 * are captured by value, and work that doesn't depend on the point, such as arc ends and boxes, is
 * done once, before the field is ever asked. Capsules and polylines share one segment distance,
 * and stars and regular polygons only compute corners and hand them to Polygon. Hills and half
 * planes have no natural end, so a large constant closes their boxes.
 */
#include "content/pictures/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace tritile::content {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Stands for infinity in boxes, so pictures must stay well within 10000 units of the origin.
constexpr float kFar = 1.0e4f;

float Dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float len = Dot(ba, ba);
  // The nearest point's place along the segment, from 0 at `a` to 1 at `b`. For a = (0,0), b =
  // (10,0) and p = (13,4) it is 1.3, clamped to 1, and the distance is 5. A segment of no length
  // counts as the point `a`.
  const float h = len > 0.0f ? std::clamp(Dot(pa, ba) / len, 0.0f, 1.0f) : 0.0f;
  return (pa - ba * h).Length();
}

ShapeBounds BoundsOf(const std::vector<Vec2>& points) {
  // Starts inverted so the first point replaces it; an empty list returns it as it is, holding
  // nothing.
  ShapeBounds box{kFar, kFar, -kFar, -kFar};
  for (const Vec2 p : points) box = ShapeBounds::Join(box, {p.x, p.y, p.x, p.y});
  return box;
}

}  // namespace

Shape Shapes::Circle(Vec2 centre, float radius) {
  return {[centre, radius](Vec2 p) { return (p - centre).Length() - radius; },
          {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}};
}

Shape Shapes::Ellipse(Vec2 centre, float rx, float ry) {
  // The usual first-order estimate: exact on the axes, and well within a
  // pixel of the true distance near the edge, which is all shading needs.
  return {[centre, rx, ry](Vec2 p) {
            const Vec2 q = p - centre;
            const float k0 = Vec2{q.x / rx, q.y / ry}.Length();
            const float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.Length();
            // Only the centre gives zero here, and the division below would fail there.
            if (k1 <= 0.0f) return -std::min(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
          },
          {centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry}};
}

Shape Shapes::RoundedRect(Vec2 centre, Vec2 half, float radius) {
  // A radius as large as the smaller half gives a pill, so callers may pass too much. The halves
  // must not be negative, since clamp needs its limits in order.
  radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  return {[centre, half, radius](Vec2 p) {
            // Measured from a core rectangle smaller by `radius`. With half (10,6) and radius 2, a
            // point (11,8) from the centre gives q = (3,4), length 5 and distance 3; the centre
            // itself gives -4 - 2 = -6.
            const float qx = std::fabs(p.x - centre.x) - half.x + radius;
            const float qy = std::fabs(p.y - centre.y) - half.y + radius;
            const float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y}};
}

Shape Shapes::Capsule(Vec2 from, Vec2 to, float radius) {
  return {[from, to, radius](Vec2 p) { return SegmentDistance(p, from, to) - radius; },
          BoundsOf({from, to}).Grown(radius)};
}

Shape Shapes::Polyline(std::vector<Vec2> points, float radius) {
  // Taken before the points are moved into the field, which leaves the vector empty.
  const ShapeBounds box = BoundsOf(points).Grown(radius);
  return {[points = std::move(points), radius](Vec2 p) {
            float d = std::numeric_limits<float>::max();
            // One point has no segment to loop over and becomes a dot. With no points the distance
            // stays huge, so nothing is inside.
            if (points.size() == 1) return (p - points[0]).Length() - radius;
            for (std::size_t i = 1; i < points.size(); ++i)
              d = std::min(d, SegmentDistance(p, points[i - 1], points[i]));
            return d - radius;
          },
          box};
}

Shape Shapes::Polygon(std::vector<Vec2> points) {
  const ShapeBounds box = BoundsOf(points);
  return {[v = std::move(points)](Vec2 p) {
            const std::size_t n = v.size();
            // Distances stay squared until the end, to take one root instead of one per edge. This
            // reads the first corner, so the list must not be empty.
            float d = Dot(p - v[0], p - v[0]);
            float sign = 1.0f;
            // `j` trails `i` and starts at the last corner, which closes the outline without
            // repeating a point.
            for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
              const Vec2 e = v[j] - v[i];
              const Vec2 w = p - v[i];
              const float len = Dot(e, e);
              const Vec2 b = w - e * (len > 0.0f ? std::clamp(Dot(w, e) / len, 0.0f, 1.0f) : 0.0f);
              d = std::min(d, Dot(b, b));
              // Crossing count along a horizontal ray: odd means inside.
              const bool c1 = p.y >= v[i].y;
              const bool c2 = p.y < v[j].y;
              const bool c3 = e.x * w.y > e.y * w.x;
              // The test is >= at one end of an edge and < at the other, so a corner level with
              // the point is counted once. Rising and falling edges both flip the sign, which
              // makes the winding irrelevant.
              if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
            }
            return sign * std::sqrt(d);
          },
          box};
}

Shape Shapes::Star(Vec2 centre, float outer, float inner, int points, float rotation) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    // The quarter turn back puts the first tip straight up. Steps are half the angle between tips:
    // with 4 points there are 8 corners, 45 degrees apart.
    const float a = rotation - std::numbers::pi_v<float> / 2 +
                    static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
    v.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return Polygon(std::move(v));
}

Shape Shapes::RegularPolygon(Vec2 centre, float radius, int sides, float rotation) {
  std::vector<Vec2> v;
  for (int i = 0; i < sides; ++i) {
    // `radius` reaches the corners and the first one is on top, so four sides without rotation
    // make a diamond.
    const float a = rotation - std::numbers::pi_v<float> / 2 +
                    static_cast<float>(i) * kTwoPi / static_cast<float>(sides);
    v.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
  }
  return Polygon(std::move(v));
}

Shape Shapes::Arc(Vec2 centre, float radius, float from, float to, float halfWidth) {
  // fmod keeps the sign of its input, so a turn is added and the rest taken again: from 0 to -pi/2
  // becomes 1.5 pi. A full turn becomes 0 and leaves only a dot at the start.
  const float span = std::fmod(std::fmod(to - from, kTwoPi) + kTwoPi, kTwoPi);
  const Vec2 start = centre + Vec2{std::cos(from), std::sin(from)} * radius;
  const Vec2 end = centre + Vec2{std::cos(to), std::sin(to)} * radius;
  const float reach = radius + halfWidth;
  return {[centre, radius, from, span, start, end, halfWidth](Vec2 p) {
            const Vec2 q = p - centre;
            const float angle =
                std::fmod(std::fmod(std::atan2(q.y, q.x) - from, kTwoPi) + kTwoPi, kTwoPi);
            // Within the sweep the ring is nearest; beyond it, the nearer end point, which gives
            // the round caps.
            if (angle <= span) return std::fabs(q.Length() - radius) - halfWidth;
            return std::min((p - start).Length(), (p - end).Length()) - halfWidth;
          },
          {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach}};
}

Shape Shapes::Heart(Vec2 centre, float size, bool pointUp) {
  // The classic heart field lies in 0..1.1 with its point at the origin;
  // it is scaled to `size` and centred here.
  const float scale = size / 1.1f;
  return {[centre, scale, pointUp](Vec2 p) {
            const float x = std::fabs(p.x - centre.x) / scale;
            const float local = (p.y - centre.y) / scale;
            const float y = pointUp ? local + 0.55f : 0.55f - local;
            auto dot2 = [](float a, float b) { return a * a + b * b; };
            // Folded at the middle, the heart is one half: above the line x + y = 1 its edge is a
            // circle around (0.25, 0.75), below it the diagonal x = y down to the point. The notch
            // at (0, 1) is also measured.
            if (y + x > 1.0f)
              return (std::sqrt(dot2(x - 0.25f, y - 0.75f)) - std::numbers::sqrt2_v<float> / 4) *
                     scale;
            const float m = 0.5f * std::max(x + y, 0.0f);
            const float d = std::sqrt(std::min(dot2(x, y - 1.0f), dot2(x - m, y - m)));
            return d * (x - y < 0.0f ? -1.0f : 1.0f) * scale;
          },
          {centre.x - 0.62f * scale, centre.y - 0.62f * scale, centre.x + 0.62f * scale,
           centre.y + 0.62f * scale}};
}

Shape Shapes::Hills(float baseY, std::vector<Wave> waves, float left, float right) {
  float reach = 0.0f;
  // The highest the curve can rise is when all crests meet, so the box takes the sum of the
  // amplitudes.
  for (const Wave& w : waves) reach += std::fabs(w.amplitude);
  return {[baseY, waves = std::move(waves)](Vec2 p) {
            float h = baseY;
            float slope = 0.0f;
            for (const Wave& w : waves) {
              h += w.amplitude * std::sin(w.frequency * p.x + w.phase);
              slope += w.amplitude * w.frequency * std::cos(w.frequency * p.x + w.phase);
            }
            // Vertical distance shortened by the slope: close to the true
            // distance on gentle hills, so the edge stays one pixel soft.
            return (h - p.y) / std::sqrt(1.0f + slope * slope);
          },
          {left, baseY - reach, right, kFar}};
}

Shape Shapes::HalfPlane(Vec2 point, Vec2 normal) {
  const float len = normal.Length();
  // A zero normal counts as pointing up, which puts the inside below `point`.
  const Vec2 n = len > 0.0f ? normal / len : Vec2{0, -1};
  return {[point, n](Vec2 p) { return Dot(p - point, n); }, {-kFar, -kFar, kFar, kFar}};
}

Shape Shapes::DotGrid(Vec2 origin, float spacing, float radius, ShapeBounds area) {
  return {[origin, spacing, radius](Vec2 p) {
            // Rounds to the nearest row, then to the nearest dot in it. With spacing 10 and origin
            // 0, the point (12,9) falls in row 1, shifted by 5, and its dot is at (15,10). The
            // field has no end; only `area` limits the pattern.
            const float row = std::floor((p.y - origin.y) / spacing + 0.5f);
            // fabs lets odd rows above the origin shift the same way, since fmod of -1 would be
            // -1.
            const float shift = std::fmod(std::fabs(row), 2.0f) * spacing * 0.5f;
            const float cx =
                std::floor((p.x - origin.x - shift) / spacing + 0.5f) * spacing + origin.x + shift;
            const float cy = row * spacing + origin.y;
            return (p - Vec2{cx, cy}).Length() - radius;
          },
          area};
}

}  // namespace tritile::content
