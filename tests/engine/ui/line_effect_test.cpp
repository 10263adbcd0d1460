/*
 * Checks the jagged points of a lightning bolt and the lifetime of a line. Two helpers split a
 * point's position into a share along the line and a distance to its side, so that the jitter can
 * be measured for a slanted bolt.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/World.h"
#include "engine/ui/LineEffect.h"

namespace engine {
namespace {

// Signed distance of p from the line through a and b.
float SideOffset(Vec2 a, Vec2 b, Vec2 p) {
  // The cross product divided by the length, positive to the left of a to b. From (0,0) to (4,0),
  // the point (1,0.5) gives 2 / 4 = 0.5. The two ends must differ.
  Vec2 d = b - a;
  return (d.x * (p.y - a.y) - d.y * (p.x - a.x)) / d.Length();
}
// The share of the way from a to b, 0 at a and 1 at b. The same point gives 4 / 16 = 0.25.
float Along(Vec2 a, Vec2 b, Vec2 p) {
  Vec2 d = b - a;
  return (d.x * (p.x - a.x) + d.y * (p.y - a.y)) / (d.x * d.x + d.y * d.y);
}

TEST(LineEffectTest, BoltRunsEndToEndWithInnerPointsJitteredSidewaysWithinAmplitude) {
  const Vec2 from{-2.0f, 1.0f};
  const Vec2 to{3.0f, -1.5f};
  const int segments = 8;
  const float amplitude = 0.3f;
  std::vector<Vec2> bolt = LineEffect::Jagged(from, to, segments, amplitude, 1234u);

  ASSERT_EQ(bolt.size(), static_cast<std::size_t>(segments + 1));
  EXPECT_EQ(bolt.front(), from);
  EXPECT_EQ(bolt.back(), to);
  float largest = 0.0f;
  for (int i = 1; i < segments; ++i) {
    Vec2 p = bolt[static_cast<std::size_t>(i)];
    EXPECT_NEAR(Along(from, to, p), static_cast<float>(i) / segments, 1e-5f) << i;
    float side = std::fabs(SideOffset(from, to, p));
    EXPECT_LE(side, amplitude + 1e-5f) << i;
    largest = std::fmax(largest, side);
  }
  EXPECT_GT(largest, amplitude * 0.1f) << "the bolt should not be a straight line";
}

TEST(LineEffectTest, SameSeedSameBoltOtherSeedOtherBolt) {
  auto bolt = [](std::uint32_t seed) { return LineEffect::Jagged({0, 0}, {4, 0}, 6, 0.5f, seed); };
  EXPECT_EQ(bolt(7u), bolt(7u));
  EXPECT_NE(bolt(7u), bolt(8u));
  // Degenerate input still gives a drawable line.
  std::vector<Vec2> dot = LineEffect::Jagged({1, 1}, {1, 1}, 0, 0.5f, 7u);
  // Zero segments still yield both end points, and ends that coincide must not produce NaN.
  EXPECT_EQ(dot, (std::vector<Vec2>{{1, 1}, {1, 1}}));
}

TEST(LineEffectTest, LineDisappearsAfterItsLifetime) {
  World world{Services{}};
  GameObject& kept = world.CreateObject("Kept");
  LineEffect& steady = kept.AddComponent<LineEffect>();
  steady.SetPoints({{0, 0}, {1, 1}});  // no lifetime: stays
  GameObject& boltObject = world.CreateObject("Bolt");
  LineEffect& bolt = boltObject.AddComponent<LineEffect>();
  bolt.SetLifetime(0.5f);
  bolt.SetDestroyOnExpire(true);
  bolt.ShowBolt({0, 0}, {2, 0}, 4, 0.2f, 99u);
  // The step below destroys the object, so its end is checked through a handle and not through the
  // bolt reference.
  Handle<GameObject> boltHandle(boltObject);

  world.Step(0.3f);
  EXPECT_EQ(bolt.points().size(), 5u);
  world.Step(0.3f);
  EXPECT_FALSE(boltHandle) << "the bolt cleans up after itself";
  EXPECT_EQ(steady.points().size(), 2u);
}

}  // namespace
}  // namespace engine
