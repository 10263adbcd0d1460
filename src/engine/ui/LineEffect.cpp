/*
 * Holds a polyline and ages it until it expires. ShowBolt builds a jagged line and passes it to
 * SetPoints, which resets the age that Update counts against the lifetime.
 */
#include "engine/ui/LineEffect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/HexColor.h"

namespace engine {
namespace {

// A uniform value in [-1, 1] for point `index` of the bolt with `seed`
// (a 32-bit finaliser over the pair).
float Jitter(std::uint32_t seed, std::uint32_t index) {
  // Unsigned arithmetic wraps by definition, so the hash comes out the same everywhere.
  std::uint32_t h = seed * 0x9E3779B9u + index * 0x85EBCA6Bu + 0x68E31DA4u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  // The top 24 bits fit a float exactly; 0 maps to -1 and 0xFFFFFF to 1.
  return static_cast<float>(h >> 8) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

}  // namespace

void LineEffect::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  age_ = 0.0f;
}

void LineEffect::ShowBolt(Vec2 from, Vec2 to, int segments, float amplitude, std::uint32_t seed) {
  SetPoints(Jagged(from, to, segments, amplitude, seed));
}

std::vector<Vec2> LineEffect::Jagged(Vec2 from, Vec2 to, int segments, float amplitude,
                                     std::uint32_t seed) {
  // Zero or negative counts become one segment, a straight line without jitter.
  segments = std::max(segments, 1);
  Vec2 along = to - from;
  float length = along.Length();
  // A unit vector at right angles to the line: along (3, 4) has length 5 and gives (-0.8, 0.6).
  // The test avoids dividing by zero when both ends coincide.
  Vec2 side = length > 0.0f ? Vec2{-along.y / length, along.x / length} : Vec2{};
  std::vector<Vec2> points;
  points.reserve(static_cast<std::size_t>(segments) + 1);
  points.push_back(from);
  for (int i = 1; i < segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    float offset = amplitude * Jitter(seed, static_cast<std::uint32_t>(i));
    points.push_back(Vec2::Lerp(from, to, t) + side * offset);
  }
  points.push_back(to);
  return points;
}

void LineEffect::Update(float dt) {
  if (points_.empty() || lifetime_ <= 0.0f) return;
  age_ += dt;
  if (age_ < lifetime_) return;
  // Empty points also stop the ageing, so expiry happens once until SetPoints supplies a new line.
  points_.clear();
  if (destroyOnExpire_) world().Destroy(&gameObject());
}

void LineEffect::DescribeFields(nlohmann::ordered_json& fields) const {
  nlohmann::ordered_json points = nlohmann::ordered_json::array();
  for (Vec2 p : points_) points.push_back({p.x, p.y});
  fields["points"] = std::move(points);
  fields["width"] = width_;
  fields["color"] = FormatHexColor(color_);
  fields["alpha"] = color_.a;
  fields["lifetime"] = lifetime_;
  fields["age"] = age_;
}

}  // namespace engine
