#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A polyline in world units that the renderer draws with `width` (world
// units) and `color`, such as a lightning bolt between two tiles. With a
// positive lifetime the line disappears that many game seconds after its
// points were set: the points are cleared and, if asked, the object is
// destroyed, so a one-shot bolt cleans up after itself.
class LineEffect : public Component {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  // Replaces the line and restarts its lifetime.
  void SetPoints(std::vector<Vec2> points);
  // A lightning bolt from `from` to `to`; see Jagged.
  void ShowBolt(Vec2 from, Vec2 to, int segments, float amplitude, std::uint32_t seed);

  float width() const { return width_; }
  void SetWidth(float width) { width_ = width; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  // Seconds the line stays; 0 or less keeps it until replaced.
  float lifetime() const { return lifetime_; }
  void SetLifetime(float seconds) { lifetime_ = seconds; }
  float age() const { return age_; }
  bool destroyOnExpire() const { return destroyOnExpire_; }
  void SetDestroyOnExpire(bool destroy) { destroyOnExpire_ = destroy; }

  // `segments` + 1 points from `from` to `to`: evenly spaced along the
  // straight line, the inner ones pushed sideways by up to `amplitude`. The
  // ends are exact, and the same seed always gives the same bolt on every
  // platform (the jitter comes from a fixed integer hash, not from the
  // standard library's distributions).
  static std::vector<Vec2> Jagged(Vec2 from, Vec2 to, int segments, float amplitude,
                                  std::uint32_t seed);

  std::string TypeName() const override { return "LineEffect"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Update(float dt) override;

 private:
  std::vector<Vec2> points_;
  float width_ = 0.05f;
  Color color_ = Color::White();
  float lifetime_ = 0.0f;
  float age_ = 0.0f;
  bool destroyOnExpire_ = false;
};

}  // namespace engine
