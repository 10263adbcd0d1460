/*
 * Paints the parts of a background scene, each as a few shapes filled back to front, so the order
 * of the fills inside a part decides what covers what. Land, stars and skylines take their levels
 * as shares of the canvas, while single objects take a position and size in picture units. Nothing
 * is kept between calls but the caller's PaintRandom, so adding, dropping or reordering a draw
 * changes what comes after it.
 */
#include "content/pictures/SceneParts.h"

#include <cmath>
#include <numbers>

#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void SceneParts::Sky(Canvas& canvas, Ink top, Ink bottom) {
  canvas.FillAll(Paint::Linear({0, 0}, {0, canvas.Height()}, top, bottom));
}

void SceneParts::Sky(Canvas& canvas, Ink top, Ink middle, Ink bottom) {
  canvas.FillAll(
      Paint::Linear({0, 0}, {0, canvas.Height()}, {{0.0f, top}, {0.55f, middle}, {1.0f, bottom}}));
}

// A long wave carries the shape and a second one, 0.35 as high, roughens it. Frequencies are
// divided by the width, so the long wave turns 2 to 4 radians across any canvas, less than one
// full wave. The braces fix the order of the random draws, left to right.
void SceneParts::Hill(Canvas& canvas, PaintRandom& random, float baseY, float amplitude, Ink top,
                      Ink bottom) {
  const float w = canvas.Width();
  const float h = canvas.Height();
  const float y = baseY * h;
  std::vector<Shapes::Wave> waves{
      {amplitude * h, random.Range(2.0f, 4.0f) / w, random.Range(0.0f, 2 * kPi)},
      {amplitude * h * 0.35f, random.Range(6.0f, 9.0f) / w, random.Range(0.0f, 2 * kPi)}};
  const Shape land = Shapes::Hills(y, waves, 0, w);
  canvas.Fill(land, Paint::Linear({0, y - amplitude * h}, {0, h}, top, bottom));
  // A lighter lip along the crest, where the light falls on the grass.
  canvas.FillSoft(land.Outline(h * 0.004f).Moved({0, h * 0.006f}),
                  top.Lighter(0.25f).WithAlpha(0.5f), h * 0.003f);
}

void SceneParts::Cloud(Canvas& canvas, Vec2 at, float size, Ink ink) {
  // Three puffs melt together over a slab that levels the base: the slab ends 0.32 of `size` below
  // `at`, the puffs between 0.30 and 0.35. The whole is about 1.55 times `size` wide.
  const Shape cloud =
      Shapes::Circle({at.x - size * 0.45f, at.y + size * 0.05f}, size * 0.3f)
          .SmoothUnion(Shapes::Circle({at.x, at.y - size * 0.12f}, size * 0.42f), size * 0.2f)
          .SmoothUnion(Shapes::Circle({at.x + size * 0.48f, at.y + size * 0.02f}, size * 0.32f),
                       size * 0.2f)
          .Union(Shapes::RoundedRect({at.x, at.y + size * 0.14f}, {size * 0.72f, size * 0.18f},
                                     size * 0.18f));
  canvas.Fill(cloud.Moved({0, size * 0.08f}), ink.Darker(0.08f).WithAlpha(ink.a * 0.5f));
  canvas.Fill(cloud, ink);
}

void SceneParts::Sun(Canvas& canvas, Vec2 at, float radius, Ink core, Ink glow) {
  // At the rim of this circle the gradient is only about half way to clear (1.6 of 3.0), so the
  // soft edge has to finish the fade.
  canvas.FillSoft(Shapes::Circle(at, radius * 1.6f),
                  Paint::Radial(at, radius * 3.0f, glow, glow.WithAlpha(0.0f)), radius * 1.2f);
  canvas.Fill(Shapes::Circle(at, radius),
              Paint::Radial({at.x - radius * 0.3f, at.y - radius * 0.3f}, radius * 1.4f,
                            core.Lighter(0.4f), core));
}

void SceneParts::Moon(Canvas& canvas, Vec2 at, float radius, Ink ink) {
  canvas.FillSoft(Shapes::Circle(at, radius * 1.5f),
                  Paint::Radial(at, radius * 2.5f, ink.WithAlpha(0.35f), ink.WithAlpha(0.0f)),
                  radius);
  // The bite's centre is about 0.51 radii up and to the right, so its edge passes the moon's
  // centre by about 0.34 and leaves a crescent 0.66 radii thick at the lower left.
  const Shape moon =
      Shapes::Circle(at, radius)
          .Subtract(Shapes::Circle({at.x + radius * 0.45f, at.y - radius * 0.25f}, radius * 0.85f));
  canvas.Fill(moon, ink);
}

void SceneParts::Stars(Canvas& canvas, PaintRandom& random, int count, float bottom, Ink ink) {
  const float w = canvas.Width();
  const float h = canvas.Height();
  for (int i = 0; i < count; ++i) {
    const Vec2 at{random.Range(0.0f, w), random.Range(0.0f, bottom * h)};
    const float size = random.Range(0.003f, 0.009f) * w;
    const float alpha = random.Range(0.35f, 1.0f);
    // Stars 0, 7, 14 and so on get a glow and four rays. The choice goes by index, so every star
    // uses the same four draws.
    if (i % 7 == 0) {
      canvas.FillSoft(Shapes::Circle(at, size * 2.0f), ink.WithAlpha(alpha * 0.3f), size * 2.0f);
      canvas.Fill(Shapes::Star(at, size * 3.0f, size * 0.8f, 4, 0), ink.WithAlpha(alpha));
    } else {
      canvas.Fill(Shapes::Circle(at, size), ink.WithAlpha(alpha));
    }
  }
}

void SceneParts::Pine(Canvas& canvas, Vec2 foot, float height, Ink ink, Ink snow) {
  const float w = height * 0.42f;
  canvas.Fill(
      Shapes::RoundedRect({foot.x, foot.y - height * 0.06f}, {w * 0.1f, height * 0.08f}, w * 0.03f),
      ink.Darker(0.3f));
  // Tiers are painted from the bottom up, each over the tip of the one below. Their bases stand at
  // 0.12, 0.38 and 0.64 of the height and each is 0.42 tall, so the top tip reaches 1.06 heights
  // above the foot.
  for (int tier = 0; tier < 3; ++tier) {
    const float t = static_cast<float>(tier);
    const float base = foot.y - height * (0.12f + 0.26f * t);
    const float half = w * (1.0f - 0.24f * t);
    const Shape layer =
        Shapes::Polygon(
            {{foot.x - half, base}, {foot.x + half, base}, {foot.x, base - height * 0.42f}})
            .Grown(height * 0.015f);
    canvas.Fill(layer, ink.Lighter(0.06f * t));
    canvas.Fill(layer.Intersect(Shapes::HalfPlane({0, base - height * 0.3f}, {0, 1})), snow);
  }
}

// The stem goes first so the petals cover its top, and takes their alpha so the flower fades as
// one. The petals leave a small gap in the middle, which the heart covers.
void SceneParts::Flower(Canvas& canvas, Vec2 at, float size, Ink petals, Ink heart) {
  canvas.Fill(Shapes::Capsule(at, {at.x, at.y + size * 2.2f}, size * 0.12f),
              Ink::Hex(0x4E9A3A, petals.a));
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / 5;
    canvas.Fill(Shapes::Circle(at + Vec2{std::cos(a), std::sin(a)} * size * 0.55f, size * 0.45f),
                petals);
  }
  canvas.Fill(Shapes::Circle(at, size * 0.35f), heart);
}

void SceneParts::Skyline(Canvas& canvas, PaintRandom& random, float baseY, float tallest, Ink ink,
                         Ink windows) {
  const float w = canvas.Width();
  const float h = canvas.Height();
  float x = -random.Range(0.0f, 0.05f) * w;
  while (x < w) {
    const float bw = random.Range(0.08f, 0.16f) * w;
    const float bh = random.Range(0.35f, 1.0f) * tallest * h;
    const float top = baseY * h - bh;
    const float radius = random.Unit() < 0.3f ? bw * 0.5f : w * 0.006f;
    // The box runs two canvas heights below the base line, which keeps its lower rounded corners
    // out of sight when the base is on the canvas.
    canvas.Fill(Shapes::RoundedRect({x + bw * 0.5f, top + bh * 0.5f + h},
                                    {bw * 0.5f, bh * 0.5f + h}, radius),
                ink);
    if (random.Unit() < 0.35f) {
      canvas.Fill(
          Shapes::Capsule({x + bw * 0.5f, top}, {x + bw * 0.5f, top - bh * 0.12f}, w * 0.004f),
          ink);
    }
    // Clear windows skip these draws too, so the same random sequence gives other buildings than
    // with visible windows.
    if (windows.a > 0.0f) {
      const float step = w * 0.03f;
      for (float wy = top + step; wy < baseY * h - step * 0.5f; wy += step * 1.3f) {
        for (float wx = x + step * 0.8f; wx < x + bw - step * 0.6f; wx += step) {
          if (random.Unit() < 0.45f)
            canvas.Fill(Shapes::RoundedRect({wx, wy}, {step * 0.22f, step * 0.3f}, step * 0.06f),
                        windows);
        }
      }
    }
    // A negative gap overlaps the neighbour. The step is still at least 0.07 of the width, so the
    // loop ends.
    x += bw + random.Range(-0.01f, 0.02f) * w;
  }
  canvas.Fill(Shapes::RoundedRect({w * 0.5f, baseY * h + h}, {w, h}, 0), ink);
}

void SceneParts::Bird(Canvas& canvas, Vec2 at, float size, Ink ink) {
  // Both arcs pass over the top, from 207 to 333 degrees. Their inner ends stop about 0.055 of
  // `size` short of the middle, and the round caps of 0.07 join them.
  canvas.Fill(Shapes::Arc({at.x - size * 0.5f, at.y + size * 0.4f}, size * 0.5f, kPi * 1.15f,
                          kPi * 1.85f, size * 0.07f),
              ink);
  canvas.Fill(Shapes::Arc({at.x + size * 0.5f, at.y + size * 0.4f}, size * 0.5f, kPi * 1.15f,
                          kPi * 1.85f, size * 0.07f),
              ink);
}

}  // namespace tritile::content
