/*
 * Supplies the map's pictures as keys with paint functions: round city scenes, the parchment, an
 * arrow button and the map icon. A city's entry hands its scene to a shared wrapper, which lays
 * the shadow, runs the scene, then adds light and rim; the scenes send their shapes through a
 * helper that cuts them to the disc. Scenes paint from far to near, since later shapes cover
 * earlier ones. Scenes and buttons use fixed coordinates from 0 to 1 with y pointing down, whereas
 * the parchment measures its canvas.
 */
#include "content/pictures/CityPictures.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

Ink H(std::uint32_t rgb, float a = 1.0f) { return Ink::Hex(rgb, a); }

// Every medallion is painted in a square of one unit: a disc of this
// radius, the landscape cut to it, a golden rim around it.
constexpr Vec2 kO{0.5f, 0.5f};
// Leaves 0.06 free on each side for the shadow and the rim, whose dark outer line reaches 0.44 +
// 0.024 + 0.004 = 0.468 from the centre.
constexpr float kR = 0.44f;

Shape Disc() { return Shapes::Circle(kO, kR); }

Shape Rect(float left, float top, float right, float bottom) {
  return Shapes::Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

// Paints `shape` cut to the medallion.
void In(Canvas& c, const Shape& shape, const Paint& paint) { c.Fill(shape.Intersect(Disc()), paint); }
void In(Canvas& c, const Shape& shape, Ink ink) { In(c, shape, Paint::Linear({0, 0}, {0, 1}, ink, ink)); }

void Sky(Canvas& c, Ink top, Ink bottom) { In(c, Disc(), Paint::Linear({0, 0.06f}, {0, 0.8f}, top, bottom)); }

// Covers everything below a wavy line around `y`, so a larger `y` means lower ground, and a nearer
// strip must be painted after a farther one.
Shape Ground(float y, float amplitude, float frequency, float phase) {
  return Shapes::Hills(y, {{amplitude, frequency, phase}}, 0, 1);
}

void Rim(Canvas& c) {
  c.Stroke(Disc(), 0.045f, Paint::Linear({0, 0.05f}, {0, 0.95f}, H(0xFFE7A0), Look::kGoldDeep));
  c.Stroke(Shapes::Circle(kO, kR + 0.024f), 0.008f, Look::kInk);
}

// The order matters: the scene covers the middle of the shadow, the light lies over the scene, and
// the rim comes last so that its stroke hides the disc's cut edge.
void Medallion(Canvas& c, const std::function<void(Canvas&)>& scene) {
  c.Shadow(Shapes::Circle(kO, kR + 0.02f), {0, 0.02f}, 0.02f, Look::kShadow);
  scene(c);
  // A soft light from the top left, as on the other round pieces.
  In(c, Shapes::Ellipse({0.36f, 0.26f}, 0.3f, 0.16f),
     Paint::Radial({0.36f, 0.26f}, 0.3f, Look::kWhite.WithAlpha(0.22f), Look::kWhite.WithAlpha(0)));
  Rim(c);
}

// All parts scale with the width `w` and stand on `base`. For w = 0.16 and base = 0.72 the wall's
// top is at 0.608 and the ridge at 0.528. The roof starts 0.66w above the base, a little under the
// wall's top at 0.7w, so no gap shows, and its eaves stick out by 0.12w on either side.
void House(Canvas& c, float x, float base, float w, Ink wall, Ink roof) {
  In(c, Rect(x - w / 2, base - w * 0.7f, x + w / 2, base), wall);
  In(c, Shapes::Polygon({{x - w * 0.62f, base - w * 0.66f}, {x, base - w * 1.2f}, {x + w * 0.62f, base - w * 0.66f}}), roof);
  In(c, Rect(x - w * 0.12f, base - w * 0.34f, x + w * 0.12f, base), roof.Darker(0.3f));
}

void Pine(Canvas& c, float x, float base, float h, Ink ink) {
  In(c, Shapes::Polygon({{x - h * 0.3f, base - h * 0.25f}, {x, base - h}, {x + h * 0.3f, base - h * 0.25f}}), ink);
  In(c, Rect(x - h * 0.05f, base - h * 0.26f, x + h * 0.05f, base), H(0x6B4A2E));
}

void HomeTown(Canvas& c) {
  Sky(c, H(0x8FD3FF), H(0xE6F7FF));
  In(c, Shapes::Circle({0.72f, 0.3f}, 0.08f), H(0xFFE27A));
  In(c, Ground(0.66f, 0.04f, 9.0f, 0.5f), H(0x8CCB5E));
  In(c, Ground(0.78f, 0.03f, 7.0f, 2.0f), H(0x6DB04A));
  House(c, 0.32f, 0.72f, 0.16f, H(0xFFF3DC), H(0xE0584A));
  House(c, 0.55f, 0.7f, 0.13f, H(0xFFE9C2), H(0x4F8FD8));
  House(c, 0.74f, 0.76f, 0.14f, H(0xFFF6E8), H(0xF29A3A));
  Pine(c, 0.16f, 0.76f, 0.2f, H(0x3F8C3A));
}

void MountFuji(Canvas& c) {
  Sky(c, H(0x7FC4F5), H(0xFFE4EC));
  In(c, Shapes::Circle({0.3f, 0.3f}, 0.07f), H(0xF2685A));
  const Shape mountain = Shapes::Polygon({{0.04f, 0.82f}, {0.4f, 0.36f}, {0.6f, 0.36f}, {0.96f, 0.82f}});
  In(c, mountain, Paint::Linear({0, 0.36f}, {0, 0.82f}, H(0x6D7FC6), H(0x3E4F93)));
  // Hills fills downwards, so subtracting it leaves the part of the mountain above a wavy line
  // near 0.47: the snow cap.
  In(c, mountain.Subtract(Shapes::Hills(0.47f, {{0.025f, 40.0f, 0}}, 0, 1)), Look::kWhite);
  In(c, Ground(0.8f, 0.02f, 6.0f, 1.0f), H(0x7DBF63));
  for (float x : {0.22f, 0.42f, 0.66f, 0.82f}) In(c, Shapes::Circle({x, 0.8f}, 0.05f), H(0xF7A8C4));
}

void Palm(Canvas& c, float x, float base) {
  In(c, Shapes::Polyline({{x, base}, {x + 0.03f, base - 0.2f}, {x + 0.08f, base - 0.38f}}, 0.022f), H(0x8A5A34));
  const Vec2 top{x + 0.08f, base - 0.38f};
  // The five angles run from -2.9 to -0.42 in steps of 0.62, a fan from the left over the top to
  // the right. The 0.05 added to y lets the outer leaves droop while the middle one rises: the
  // first tip ends 0.026 below the crown, the third 0.05 above it.
  for (int i = 0; i < 5; ++i) {
    const float a = -2.9f + static_cast<float>(i) * 0.62f;
    const Vec2 tip{top.x + std::cos(a) * 0.17f, top.y + std::sin(a) * 0.1f + 0.05f};
    In(c, Shapes::Capsule(top, tip, 0.028f), H(0x3E9E48));
  }
}

void Hawaii(Canvas& c) {
  Sky(c, H(0xFF9E6B), H(0xFFE29A));
  In(c, Shapes::Circle({0.5f, 0.56f}, 0.14f), H(0xFFF0B0));
  // The sea starts near 0.58, just under the sun's centre at 0.56, and hides its lower part, so
  // the sun seems to set.
  In(c, Ground(0.58f, 0.012f, 20.0f, 0), Paint::Linear({0, 0.58f}, {0, 0.8f}, H(0x32A9D8), H(0x1E6FA8)));
  for (float y : {0.63f, 0.7f}) In(c, Shapes::Capsule({0.3f, y}, {0.7f, y}, 0.006f), Look::kWhite.WithAlpha(0.6f));
  In(c, Ground(0.8f, 0.03f, 5.0f, 0.4f), H(0xF5D58C));
  Palm(c, 0.22f, 0.84f);
}

void Paris(Canvas& c) {
  Sky(c, H(0xB9DDF7), H(0xFCE9F1));
  In(c, Ground(0.82f, 0.01f, 6.0f, 0), H(0x8CC46A));
  const Ink iron = H(0x5C4A3E);
  const Shape legs = Shapes::Polygon({{0.3f, 0.84f}, {0.47f, 0.2f}, {0.53f, 0.2f}, {0.7f, 0.84f}});
  const Shape arch = Shapes::Ellipse({0.5f, 0.86f}, 0.11f, 0.12f);
  const Shape windows = Shapes::DotGrid({0.5f, 0.3f}, 0.045f, 0.012f, {0.3f, 0.3f, 0.7f, 0.72f});
  // Arch and windows are cut out of the iron rather than painted on, so the sky and grass behind
  // show through. The platforms come afterwards and close the windows they cross.
  In(c, legs.Subtract(arch).Subtract(windows), iron);
  In(c, Rect(0.36f, 0.6f, 0.64f, 0.63f), iron.Darker(0.2f));
  In(c, Rect(0.42f, 0.42f, 0.58f, 0.445f), iron.Darker(0.2f));
  In(c, Shapes::Capsule({0.5f, 0.12f}, {0.5f, 0.22f}, 0.01f), iron);
}

void Pyramid(Canvas& c) {
  Sky(c, H(0x9BD4F2), H(0xFFF1C4));
  In(c, Shapes::Circle({0.74f, 0.26f}, 0.07f), H(0xFFD24A));
  In(c, Ground(0.72f, 0.03f, 5.0f, 1.3f), H(0xEBC27A));
  // A light left half and a dark right half meet at `x`, as if lit from the left. The height is
  // 1.1 times `half`, so 0.264 for the front pyramid.
  const auto pyramid = [&](float x, float base, float half) {
    In(c, Shapes::Polygon({{x - half, base}, {x, base - half * 1.1f}, {x, base}}), H(0xF3C86B));
    In(c, Shapes::Polygon({{x, base}, {x, base - half * 1.1f}, {x + half, base}}), H(0xC9933F));
  };
  // The far pyramid goes first: the two overlap between x = 0.48 and 0.6, where the near one has
  // to cover it.
  pyramid(0.64f, 0.74f, 0.16f);
  pyramid(0.36f, 0.78f, 0.24f);
  In(c, Ground(0.82f, 0.02f, 7.0f, 0.2f), H(0xE2B264));
}

void LasVegas(Canvas& c) {
  Sky(c, H(0x1B1F5C), H(0x6B3D8F));
  In(c, Shapes::DotGrid({0.1f, 0.1f}, 0.14f, 0.008f, {0, 0, 1, 0.45f}), H(0xFFF3C0));
  In(c, Shapes::Circle({0.72f, 0.24f}, 0.07f).Subtract(Shapes::Circle({0.75f, 0.22f}, 0.06f)), H(0xFFE9A8));
  const float bottom = 0.9f;
  // Each tower begins where the one before ends, and a smaller `top` means a taller tower. One ink
  // gives all three tones: dark wall, light windows and plain roof line.
  const struct {
    float left, right, top;
    std::uint32_t ink;
  } towers[] = {{0.12f, 0.26f, 0.5f, 0xF25C9A}, {0.26f, 0.38f, 0.38f, 0x4FD3E0}, {0.38f, 0.5f, 0.56f, 0xFFC93C},
                {0.5f, 0.64f, 0.32f, 0x9B6BF2}, {0.64f, 0.76f, 0.48f, 0x4FE08A}, {0.76f, 0.9f, 0.58f, 0xF2875C}};
  for (const auto& t : towers) {
    const Shape tower = Rect(t.left, t.top, t.right, bottom);
    In(c, tower, H(t.ink).Darker(0.45f));
    In(c, tower.Intersect(Shapes::DotGrid({t.left + 0.03f, t.top + 0.04f}, 0.05f, 0.011f, {t.left, t.top, t.right, bottom})),
       H(t.ink).Lighter(0.3f));
    In(c, Rect(t.left, t.top, t.right, t.top + 0.015f), H(t.ink));
  }
}

void Santorini(Canvas& c) {
  Sky(c, H(0x6EC3F2), H(0xDDF3FF));
  In(c, Ground(0.56f, 0.0f, 1.0f, 0), Paint::Linear({0, 0.56f}, {0, 1}, H(0x2D8BD0), H(0x13508F)));
  In(c, Shapes::Polygon({{0.0f, 0.9f}, {0.0f, 0.55f}, {0.3f, 0.5f}, {0.62f, 0.62f}, {1.0f, 0.74f}, {1.0f, 0.9f}}), H(0xC9A27A));
  // A house as high as it is wide. The dome is a circle centred on the roof line and cut along it,
  // so half of it remains, with a radius of 0.42w.
  const auto cube = [&](float x, float top, float w, bool dome) {
    In(c, Rect(x - w / 2, top, x + w / 2, top + w), Look::kWhite);
    In(c, Rect(x - w * 0.12f, top + w * 0.45f, x + w * 0.12f, top + w), H(0x2F6DB5));
    if (dome) In(c, Shapes::Circle({x, top}, w * 0.42f).Intersect(Shapes::HalfPlane({0, top}, {0, 1})), H(0x2F6DB5));
  };
  cube(0.18f, 0.5f, 0.13f, false);
  cube(0.34f, 0.47f, 0.14f, true);
  cube(0.5f, 0.57f, 0.12f, false);
  cube(0.66f, 0.62f, 0.13f, true);
  cube(0.82f, 0.7f, 0.12f, false);
}

void Koeln(Canvas& c) {
  Sky(c, H(0xA9C9E8), H(0xF4E6D8));
  const Ink stone = H(0x6E6A78);
  for (float x : {0.38f, 0.62f}) {
    In(c, Rect(x - 0.07f, 0.34f, x + 0.07f, 0.76f), stone);
    In(c, Shapes::Polygon({{x - 0.07f, 0.35f}, {x, 0.12f}, {x + 0.07f, 0.35f}}), stone.Darker(0.1f));
    In(c, Shapes::Capsule({x, 0.44f}, {x, 0.58f}, 0.018f), H(0xFFD98A));
  }
  // The nave spans 0.31 to 0.69, exactly the outer walls of the two towers, and is painted over
  // their lower parts. The river then hides the foot of the building.
  In(c, Rect(0.31f, 0.52f, 0.69f, 0.78f), stone.Lighter(0.1f));
  In(c, Shapes::Circle({0.5f, 0.6f}, 0.045f), H(0xFFD98A));
  In(c, Ground(0.76f, 0.01f, 8.0f, 0), Paint::Linear({0, 0.76f}, {0, 1}, H(0x5B9BCB), H(0x2F6795)));
  In(c, Shapes::Capsule({0.2f, 0.84f}, {0.8f, 0.84f}, 0.008f), Look::kWhite.WithAlpha(0.5f));
}

void NewYork(Canvas& c) {
  Sky(c, H(0xFFB38A), H(0xFFE9C7));
  const float bottom = 0.9f;
  const struct {
    float left, right, top;
  } towers[] = {{0.1f, 0.24f, 0.5f}, {0.24f, 0.36f, 0.4f}, {0.36f, 0.5f, 0.6f},
                {0.5f, 0.6f, 0.22f}, {0.6f, 0.74f, 0.44f}, {0.74f, 0.9f, 0.56f}};
  for (const auto& t : towers) {
    const Shape tower = Rect(t.left, t.top, t.right, bottom);
    In(c, tower, Paint::Linear({0, t.top}, {0, bottom}, H(0x5D6F91), H(0x36425E)));
    In(c, tower.Intersect(Shapes::DotGrid({t.left + 0.025f, t.top + 0.035f}, 0.04f, 0.009f,
                                          {t.left, t.top, t.right, bottom})),
       H(0xFFE08A));
  }
  // The tallest tower's stepped top and mast.
  In(c, Rect(0.52f, 0.17f, 0.58f, 0.23f), H(0x5D6F91));
  // Cap and mast use the ink at the top of the tower's gradient, and each piece overlaps the next
  // by 0.01, so the steps join without a seam.
  In(c, Shapes::Capsule({0.55f, 0.08f}, {0.55f, 0.18f}, 0.008f), H(0x5D6F91));
}

void GreatWall(Canvas& c) {
  Sky(c, H(0x9FD6F2), H(0xF0F8E8));
  In(c, Ground(0.5f, 0.1f, 6.0f, 0.8f), H(0x7FB56A));
  In(c, Ground(0.68f, 0.06f, 8.0f, 2.1f), H(0x5E9B4E));
  std::vector<Vec2> path;
  for (int i = 0; i <= 20; ++i) {
    const float x = static_cast<float>(i) / 20.0f;
    path.push_back({x, 0.62f + 0.07f * std::sin(x * 7.0f + 1.2f)});
  }
  In(c, Shapes::Polyline(path, 0.035f), H(0xC9B08A));
  for (std::size_t i = 1; i + 1 < path.size(); i += 2) {
    In(c, Rect(path[i].x - 0.015f, path[i].y - 0.065f, path[i].x + 0.015f, path[i].y - 0.02f), H(0xB09674));
  }
  // Point 13 lies at x = 13 / 20 = 0.65, y about 0.584. With another number of points the same
  // index lands elsewhere on the wall, and the path needs at least fourteen.
  const Vec2 tower = path[13];
  In(c, Rect(tower.x - 0.06f, tower.y - 0.16f, tower.x + 0.06f, tower.y + 0.02f), H(0xB09674));
  In(c, Shapes::Polygon({{tower.x - 0.08f, tower.y - 0.15f}, {tower.x, tower.y - 0.22f}, {tower.x + 0.08f, tower.y - 0.15f}}),
     H(0x9C4A3A));
}

void Amazon(Canvas& c) {
  Sky(c, H(0xB8E6C8), H(0xE8F7D8));
  In(c, Ground(0.4f, 0.05f, 11.0f, 0.0f), H(0x3E8F48));
  In(c, Ground(0.52f, 0.04f, 14.0f, 1.5f), H(0x2F7A3C));
  In(c, Shapes::Polyline({{0.3f, 0.52f}, {0.55f, 0.62f}, {0.35f, 0.76f}, {0.62f, 0.94f}}, 0.06f),
     Paint::Linear({0, 0.52f}, {0, 0.95f}, H(0x6FC7E0), H(0x2E86B5)));
  for (const Vec2 at : {Vec2{0.16f, 0.7f}, Vec2{0.82f, 0.62f}, Vec2{0.78f, 0.84f}}) {
    In(c, Shapes::Ellipse(at, 0.09f, 0.04f), H(0x5DBA4E));
    In(c, Shapes::Capsule({at.x - 0.08f, at.y}, {at.x + 0.08f, at.y}, 0.004f), H(0x2F7A3C));
  }
  In(c, Shapes::Circle({0.72f, 0.22f}, 0.035f), H(0xF25C4A));
  In(c, Shapes::Ellipse({0.76f, 0.25f}, 0.04f, 0.018f), H(0x3E7FD8));
}

void Savanna(Canvas& c) {
  Sky(c, H(0xF28A4A), H(0xFFD98A));
  In(c, Shapes::Circle({0.5f, 0.6f}, 0.2f), H(0xFFE7A0));
  In(c, Ground(0.7f, 0.015f, 5.0f, 0.3f), H(0xC98A3E));
  const Ink shade = H(0x4A2E22);
  In(c, Shapes::Polyline({{0.34f, 0.72f}, {0.36f, 0.56f}, {0.3f, 0.44f}}, 0.018f), shade);
  In(c, Shapes::Polyline({{0.36f, 0.56f}, {0.44f, 0.46f}}, 0.014f), shade);
  In(c, Shapes::Ellipse({0.34f, 0.42f}, 0.2f, 0.05f), shade);
  In(c, Shapes::Ellipse({0.48f, 0.45f}, 0.1f, 0.035f), shade);
  // A giraffe far off: neck, body and legs.
  In(c, Shapes::Capsule({0.7f, 0.52f}, {0.74f, 0.62f}, 0.012f), shade);
  In(c, Shapes::Ellipse({0.77f, 0.64f}, 0.05f, 0.025f), shade);
  for (float x : {0.74f, 0.8f}) In(c, Shapes::Capsule({x, 0.65f}, {x, 0.72f}, 0.008f), shade);
}

void Alps(Canvas& c) {
  Sky(c, H(0x86C6F2), H(0xE8F6FF));
  // The snow line depends on the size of the peak: `top` plus 0.45 of `half`, so about 0.413 for
  // the first and 0.475 for the second. The feet at 0.8 vanish under the meadow painted next.
  const auto peak = [&](float x, float top, float half, Ink rock) {
    const Shape hill = Shapes::Polygon({{x - half, 0.8f}, {x, top}, {x + half, 0.8f}});
    In(c, hill, rock);
    In(c, hill.Subtract(Shapes::Hills(top + half * 0.45f, {{0.012f, 60.0f, 0}}, 0, 1)), Look::kWhite);
  };
  peak(0.68f, 0.26f, 0.34f, H(0x8391A8));
  peak(0.32f, 0.34f, 0.3f, H(0x6F7F99));
  In(c, Ground(0.74f, 0.02f, 6.0f, 0.4f), H(0x7CC06A));
  for (float x : {0.16f, 0.26f, 0.8f}) Pine(c, x, 0.86f, 0.2f, H(0x2F6B3A));
  House(c, 0.55f, 0.84f, 0.12f, H(0xD9A46A), H(0x8A4A2E));
}

void MapParchment(Canvas& c) {
  const float w = c.Width();
  const float h = c.Height();
  // The sea in a rounded frame, the corners left clear for the panel.
  const Shape sea = Shapes::RoundedRect({w / 2, h / 2}, {w * 0.5f, h * 0.5f}, w * 0.06f);
  c.Fill(sea, Paint::Linear({0, 0}, {0, h}, H(0xBFE6F5), H(0x9BD2EC)));
  // Land: a wide island with soft shores, and a few lakes.
  const Shape land = Shapes::RoundedRect({w / 2, h / 2}, {w * 0.44f, h * 0.46f}, w * 0.18f);
  // The grown copy goes first, and only its rim of 0.02w stays visible as a beach.
  c.Fill(land.Grown(w * 0.02f), H(0xF3E3B5));
  c.Fill(land, Paint::Linear({0, 0}, {0, h}, H(0xCFE8A8), H(0xA9D489)));
  // Positions follow both sides of the canvas, but the radii use the width alone, so the lakes
  // keep their shape whatever the height.
  for (const Vec2 at : {Vec2{0.22f, 0.3f}, Vec2{0.8f, 0.55f}, Vec2{0.3f, 0.78f}}) {
    c.Fill(Shapes::Ellipse({w * at.x, h * at.y}, w * 0.07f, w * 0.04f), H(0x9BD2EC));
  }
  c.Fill(land.Intersect(Shapes::DotGrid({0, 0}, w * 0.06f, w * 0.006f, {0, 0, w, h})), H(0x8CC06A, 0.6f));
}

// A round blue button with a white arrow pointing right; the scenes turn it
// for the other ways.
void Arrow(Canvas& c) {
  const Shape body = Shapes::Circle(kO, 0.44f);
  c.Shadow(body, {0, 0.03f}, 0.02f, Look::kShadow);
  Look::Outlined(c, body, Look::TopLit(body, H(0x52A8F0)), 0.03f);
  Look::Gloss(c, body, 0.35f);
  const Shape arrow = Shapes::Polygon({{0.36f, 0.26f}, {0.7f, 0.5f}, {0.36f, 0.74f}});
  c.Fill(arrow.Grown(0.02f), H(0x1E5A9A));
  c.Fill(arrow, Look::kWhite);
}

// The home page's map button: a folded map with a red pin on it.
void MapIcon(Canvas& c) {
  const std::vector<Vec2> folds = {{0.1f, 0.28f}, {0.37f, 0.2f}, {0.63f, 0.28f}, {0.9f, 0.2f},
                                   {0.9f, 0.78f}, {0.63f, 0.86f}, {0.37f, 0.78f}, {0.1f, 0.86f}};
  const Shape paper = Shapes::Polygon(folds);
  c.Shadow(paper, {0, 0.03f}, 0.02f, Look::kShadow);
  Look::Outlined(c, paper, Paint::Linear({0, 0.2f}, {0, 0.86f}, H(0xFFF2C8), H(0xF0D89A)), 0.025f);
  // The middle panel repeats four points of `folds`; change both together, or the shading no
  // longer meets the creases.
  c.Fill(Shapes::Polygon({{0.37f, 0.2f}, {0.63f, 0.28f}, {0.63f, 0.86f}, {0.37f, 0.78f}}), H(0xE3C77E));
  // Cut to the paper shrunk by 0.02, so the green keeps clear of the paper's edge.
  c.Fill(Shapes::Hills(0.62f, {{0.04f, 9.0f, 0.5f}}, 0, 1).Intersect(paper.Grown(-0.02f)), H(0x9BD07A));
  c.Fill(Shapes::Polyline({{0.18f, 0.5f}, {0.36f, 0.6f}, {0.56f, 0.48f}, {0.78f, 0.6f}}, 0.012f), H(0xC0563E));
  const Vec2 pin{0.62f, 0.4f};
  const Shape head = Shapes::Circle(pin, 0.11f).Union(
      Shapes::Polygon({{pin.x - 0.09f, pin.y + 0.06f}, {pin.x, pin.y + 0.24f}, {pin.x + 0.09f, pin.y + 0.06f}}));
  Look::Outlined(c, head, Look::TopLit(head, H(0xE8483A)), 0.02f);
  c.Fill(Shapes::Circle(pin, 0.045f), Look::kWhite);
}

}  // namespace

// Pads to two digits: 3 gives city/03, 100 gives city/100. Sixteen bytes hold the prefix, ten
// digits and the closing zero, enough for any positive 32-bit number; snprintf cuts longer text
// instead of writing past the end.
std::string CityPictures::Key(int cityID) {
  char key[16];
  std::snprintf(key, sizeof key, "city/%02d", cityID);
  return key;
}

std::vector<PictureEntry> CityPictures::Entries() {
  // The order is the numbering: the first scene becomes city/01, the last city/13. Moving a scene
  // gives its picture to another city.
  const std::function<void(Canvas&)> scenes[] = {HomeTown, MountFuji, Hawaii, Paris,     Pyramid, LasVegas, Santorini,
                                                 Koeln,    NewYork,   GreatWall, Amazon, Savanna, Alps};
  std::vector<PictureEntry> entries;
  int city = 1;
  for (const auto& scene : scenes) {
    // Captures a copy of the scene, as the array is gone once this function returns.
    entries.push_back({Key(city++), [scene](Canvas& c) { Medallion(c, scene); }});
  }
  entries.push_back({"city/map", MapParchment});
  entries.push_back({"map/arrow", Arrow});
  entries.push_back({"map/icon", MapIcon});
  return entries;
}

}  // namespace tritile::content
