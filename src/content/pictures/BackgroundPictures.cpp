/*
 * Turns a constant table of scene functions and variants into picture entries that paint when
 * called. Entries gives every row a callback, which seeds a new PaintRandom and runs the scene on
 * the canvas it receives. A scene picks its palette by variant and then paints from back to front,
 * because later fills cover earlier ones. Random values come from that one generator in sequence,
 * so a draw added, removed or moved within a scene shifts the ones after it. Sizes are shares of
 * the canvas width and height, which lets a layout follow the canvas shape.
 */
#include "content/pictures/BackgroundPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "content/pictures/Look.h"
#include "content/pictures/PaintRandom.h"
#include "content/pictures/SceneParts.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

Ink H(std::uint32_t rgb, float a = 1.0f) {
  return Ink::Hex(rgb, a);
}

// Each scene kind takes its variation number and a generator seeded from
// the background's number: the palette comes from the variation, the
// placement of everything from the seed.
using Scene = void (*)(Canvas&, int, PaintRandom&);

// Back to front: sky, sun, clouds, then three ridges. The clouds come after the sun and may drift
// across it, and the ridges hide whatever hangs low enough to reach them.
void Hills(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink skyTop, skyLow, far, mid, near;
  };
  // The rows are built at compile time, so Ink::Hex has to stay constexpr. They fill the fields by
  // position: reordering the fields of Palette recolours the scene without any compile error.
  static constexpr std::array<Palette, 4> palettes{{
      {Ink::Hex(0x7CC4F2), Ink::Hex(0xD8F0FF), Ink::Hex(0xA8D8A0), Ink::Hex(0x8CCB6E),
       Ink::Hex(0x6DB552)},
      {Ink::Hex(0xF6C28A), Ink::Hex(0xFFEBD0), Ink::Hex(0xE8B070), Ink::Hex(0xD89450),
       Ink::Hex(0xC27A3A)},
      {Ink::Hex(0xA9A4EA), Ink::Hex(0xEDE6FF), Ink::Hex(0xC8B4E8), Ink::Hex(0xAE92DA),
       Ink::Hex(0x9476C8)},
      {Ink::Hex(0x7AD3D0), Ink::Hex(0xE0FAF4), Ink::Hex(0x9ADDB8), Ink::Hex(0x78C89C),
       Ink::Hex(0x5AB484)},
  }};
  // The remainder keeps the index inside the table whatever variant comes in: with four palettes,
  // variant 5 would reuse palette 1. The other scenes guard their tables the same way.
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  // Both lengths are in picture units, where the shorter side is 1. On a canvas of 1080 by 1920
  // pixels w is 1 and h about 1.78, so shares of w and shares of h are different lengths.
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.skyTop, p.skyLow);
  SceneParts::Sun(c, {r.Range(0.15f, 0.85f) * w, h * 0.1f}, w * 0.08f, H(0xFFF2B0),
                  H(0xFFF6D0, 0.6f));
  for (int i = 0; i < 4; ++i) {
    SceneParts::Cloud(c, {r.Range(0.0f, 1.0f) * w, h * r.Range(0.06f, 0.4f)},
                      w * r.Range(0.1f, 0.18f), H(0xFFFFFF, 0.85f));
  }
  // The far ridge must come first, as each nearer one is painted over it. Going nearer, the first
  // fraction rises from 0.62 to 0.86, the second shrinks from 0.04 to 0.03 and the darkening grows
  // from 0.05 to 0.12, which together give the depth.
  SceneParts::Hill(c, r, 0.62f, 0.04f, p.far, p.far.Darker(0.05f));
  SceneParts::Hill(c, r, 0.74f, 0.035f, p.mid, p.mid.Darker(0.08f));
  SceneParts::Hill(c, r, 0.86f, 0.03f, p.near, p.near.Darker(0.12f));
}

void Sunset(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink top, middle, low, sun, far, near;
  };
  static constexpr std::array<Palette, 4> palettes{{
      {Ink::Hex(0x6A5AB8), Ink::Hex(0xF08A8A), Ink::Hex(0xFFD08A), Ink::Hex(0xFFF0B0),
       Ink::Hex(0x9A6AA8), Ink::Hex(0x6A4A8A)},
      {Ink::Hex(0x3A6AB0), Ink::Hex(0xF2A07A), Ink::Hex(0xFFE2A0), Ink::Hex(0xFFF6C8),
       Ink::Hex(0x5A7AA8), Ink::Hex(0x3A5A88)},
      {Ink::Hex(0xC05A7A), Ink::Hex(0xFF9A6A), Ink::Hex(0xFFD29A), Ink::Hex(0xFFF0C0),
       Ink::Hex(0xB86A6A), Ink::Hex(0x8A4A5A)},
      {Ink::Hex(0x4A8A9A), Ink::Hex(0xE8B890), Ink::Hex(0xFFE8B8), Ink::Hex(0xFFFAE0),
       Ink::Hex(0x6A8A7A), Ink::Hex(0x4A6A5A)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.top, p.middle, p.low);
  // The sun is centred at 0.6 of the height and painted before the hills, so that they can cover
  // its lower part and make it look half set. The glow is the sun's own ink at less than half
  // strength.
  SceneParts::Sun(c, {r.Range(0.3f, 0.7f) * w, h * 0.6f}, w * 0.2f, p.sun, p.sun.WithAlpha(0.45f));
  for (int i = 0; i < 3; ++i) {
    // Height and side are drawn into locals first, which fixes the order of these two draws ahead
    // of the one for the streak's length.
    const float y = h * r.Range(0.15f, 0.45f);
    const float x = r.Range(0.0f, 1.0f) * w;
    c.Fill(Shapes::RoundedRect({x, y}, {w * r.Range(0.15f, 0.3f), h * 0.008f}, h * 0.008f),
           p.middle.Lighter(0.3f).WithAlpha(0.6f));
  }
  // The birds borrow the near hill's ink at 0.6 alpha, which ties them to the palette while the
  // sky still shows through.
  for (int i = 0; i < 3; ++i)
    SceneParts::Bird(c, {r.Range(0.2f, 0.8f) * w, h * r.Range(0.2f, 0.4f)}, w * 0.035f,
                     p.near.WithAlpha(0.6f));
  SceneParts::Hill(c, r, 0.68f, 0.05f, p.far, p.far.Darker(0.05f));
  SceneParts::Hill(c, r, 0.82f, 0.04f, p.near, p.near.Darker(0.15f));
}

void Night(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink top, low, land, near, moon;
  };
  static constexpr std::array<Palette, 4> palettes{{
      {Ink::Hex(0x1E2A5A), Ink::Hex(0x5A4A9A), Ink::Hex(0x2E3A6A), Ink::Hex(0x1E2650),
       Ink::Hex(0xFFF4C8)},
      {Ink::Hex(0x14304A), Ink::Hex(0x2E6A8A), Ink::Hex(0x1E4A5A), Ink::Hex(0x123440),
       Ink::Hex(0xE8F4FF)},
      {Ink::Hex(0x2A1E4A), Ink::Hex(0x8A4A8A), Ink::Hex(0x4A2E5A), Ink::Hex(0x2E1E40),
       Ink::Hex(0xFFE8F0)},
      {Ink::Hex(0x0E1E3A), Ink::Hex(0x3A5A8A), Ink::Hex(0x24406A), Ink::Hex(0x16284A),
       Ink::Hex(0xFFF0B0)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.top, p.low);
  // Stars go in before the moon and the land, so both cover the stars behind them and none shine
  // through.
  SceneParts::Stars(c, r, 70, 0.7f, H(0xFFFFFF));
  SceneParts::Moon(c, {r.Range(0.2f, 0.8f) * w, h * r.Range(0.08f, 0.16f)}, w * 0.09f, p.moon);
  SceneParts::Hill(c, r, 0.78f, 0.04f, p.land, p.land.Darker(0.1f));
  SceneParts::Hill(c, r, 0.88f, 0.03f, p.near, p.near.Darker(0.2f));
  // Fireflies over the grass.
  for (int i = 0; i < 14; ++i) {
    const Vec2 at{r.Range(0.0f, 1.0f) * w, h * r.Range(0.72f, 0.98f)};
    // The blur is wider than the radius, so a firefly has no hard core. At its centre the distance
    // is -0.006 w against a blur of 0.008 w, which puts SmoothStep at t = 0.125 and the coverage
    // at about 0.96; from there it only fades.
    c.FillSoft(Shapes::Circle(at, w * 0.006f), H(0xFFF08A, 0.8f), w * 0.008f);
  }
}

// The layers meet at two lines: sky and sea at half the height, sea and sand at about 0.84 of it.
// Whatever crosses such a line is painted before the layer that has to cover it.
void Seaside(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink skyTop, skyLow, sea, deep, sand;
  };
  static constexpr std::array<Palette, 3> palettes{{
      {Ink::Hex(0x6EC6F0), Ink::Hex(0xDDF4FF), Ink::Hex(0x4AB6D8), Ink::Hex(0x2A8AB8),
       Ink::Hex(0xF6DEA8)},
      {Ink::Hex(0xF4A6A0), Ink::Hex(0xFFE6C8), Ink::Hex(0x6AA8D0), Ink::Hex(0x4A7AB0),
       Ink::Hex(0xF2D0A0)},
      {Ink::Hex(0x8ADCC8), Ink::Hex(0xEFFFF6), Ink::Hex(0x3ABFB0), Ink::Hex(0x1E8A8A),
       Ink::Hex(0xFFEBC0)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.skyTop, p.skyLow);
  SceneParts::Sun(c, {r.Range(0.2f, 0.8f) * w, h * 0.14f}, w * 0.07f, H(0xFFF6C0),
                  H(0xFFFFFF, 0.5f));
  for (int i = 0; i < 3; ++i)
    SceneParts::Cloud(c, {r.Range(0.0f, 1.0f) * w, h * r.Range(0.08f, 0.3f)},
                      w * r.Range(0.08f, 0.14f), H(0xFFFFFF, 0.8f));
  const float horizon = h * 0.5f;
  // The ellipse is centred on the horizon and cut along it by the half plane, so one half remains
  // as distant land. The sea painted next takes over from the same line.
  c.Fill(Shapes::Ellipse({r.Range(0.2f, 0.8f) * w, horizon}, w * 0.2f, h * 0.03f)
             .Intersect(Shapes::HalfPlane({0, horizon}, {0, 1})),
         p.deep.Darker(0.1f).WithAlpha(0.5f));
  // The gradient starts at the horizon, not at the top of the canvas, so the lightest water lies
  // farthest away and the full deep ink is reached at the bottom edge.
  c.Fill(Shapes::RoundedRect({w * 0.5f, horizon + h}, {w, h}, 0),
         Paint::Linear({0, horizon}, {0, h}, p.sea.Lighter(0.2f), p.deep));
  for (int i = 0; i < 9; ++i) {
    // The nine ripples step down evenly from 0.53 h for i = 0 to 0.85 h for i = 8. The last falls
    // about the beach line, where the sand painted afterwards can cover it.
    const float y = horizon + h * (0.03f + 0.04f * static_cast<float>(i));
    const float x = r.Range(0.0f, 1.0f) * w;
    // Near x = 0 or x = w a ripple runs past the side of the picture. That needs no check here,
    // since the canvas clips its pixel range.
    c.Fill(Shapes::Capsule({x - w * 0.12f, y}, {x + w * 0.12f, y}, h * 0.003f), H(0xFFFFFF, 0.35f));
  }
  // Dividing 5 and 11 by w ties the waves to the canvas width: as x goes from 0 to w the products
  // run from 0 to 5 and from 0 to 11, whatever w is. The drawn third values make the shoreline
  // differ by seed.
  const Shape beach = Shapes::Hills(
      h * 0.84f,
      {{h * 0.02f, 5.0f / w, r.Range(0.0f, 6.0f)}, {h * 0.008f, 11.0f / w, r.Range(0.0f, 6.0f)}}, 0,
      w);
  // Foam is the same beach shape, grown and painted white beforehand. The sand then covers all but
  // a rim of 0.012 h, so swapping the two fills would bury the sand under the foam.
  c.Fill(beach.Grown(h * 0.012f), H(0xFFFFFF, 0.7f));
  c.Fill(beach, Paint::Linear({0, h * 0.82f}, {0, h}, p.sand, p.sand.Darker(0.1f)));
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{r.Range(0.1f, 0.9f) * w, h * r.Range(0.9f, 0.97f)};
    c.Fill(Shapes::Star(at, w * 0.025f, w * 0.012f, 5, r.Range(0.0f, 1.0f)).Grown(w * 0.004f),
           H(0xFF9A8A, 0.8f));
  }
}

void Snowy(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink skyTop, skyLow, tree;
  };
  static constexpr std::array<Palette, 3> palettes{{
      {Ink::Hex(0x9CC8EC), Ink::Hex(0xEAF4FF), Ink::Hex(0x4A8A7A)},
      {Ink::Hex(0xB8A8E0), Ink::Hex(0xF4EEFF), Ink::Hex(0x5A7A9A)},
      {Ink::Hex(0x7AA0C8), Ink::Hex(0xD8E8F8), Ink::Hex(0x3A6A5A)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.skyTop, p.skyLow);
  // Hills and trees alternate for depth: back hill, pale small pines, front hill, then
  // full-coloured taller ones. The front hill has to follow the back pines so that it can hide
  // their feet.
  SceneParts::Hill(c, r, 0.66f, 0.05f, H(0xDCE8F6), H(0xC8D8EE));
  for (int i = 0; i < 5; ++i)
    SceneParts::Pine(c, {r.Range(0.0f, 1.0f) * w, h * r.Range(0.7f, 0.76f)},
                     h * r.Range(0.08f, 0.12f), p.tree.Lighter(0.2f), H(0xFFFFFF, 0.9f));
  SceneParts::Hill(c, r, 0.8f, 0.035f, H(0xF4F8FF), H(0xDCE6F4));
  for (int i = 0; i < 3; ++i)
    SceneParts::Pine(c, {r.Range(0.0f, 1.0f) * w, h * r.Range(0.84f, 0.9f)},
                     h * r.Range(0.12f, 0.16f), p.tree, H(0xFFFFFF));
  // Snow comes last and is spread over the whole canvas, so flakes fall in front of hills and
  // trees as well as the sky. Varied size and alpha make some seem nearer.
  for (int i = 0; i < 90; ++i) {
    const Vec2 at{r.Range(0.0f, 1.0f) * w, r.Range(0.0f, 1.0f) * h};
    c.FillSoft(Shapes::Circle(at, w * r.Range(0.003f, 0.008f)), H(0xFFFFFF, r.Range(0.5f, 0.9f)),
               w * 0.002f);
  }
}

void Meadow(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink skyTop, skyLow, grass, petals, petals2;
  };
  static constexpr std::array<Palette, 3> palettes{{
      {Ink::Hex(0x8ED0F4), Ink::Hex(0xF0FAFF), Ink::Hex(0x8ACF62), Ink::Hex(0xFFFFFF),
       Ink::Hex(0xFFB0C8)},
      {Ink::Hex(0xFFC8B0), Ink::Hex(0xFFF4E4), Ink::Hex(0xA8D070), Ink::Hex(0xFFE070),
       Ink::Hex(0xFF9A7A)},
      {Ink::Hex(0xB8D8F8), Ink::Hex(0xF8F4FF), Ink::Hex(0x7CC890), Ink::Hex(0xC8B0FF),
       Ink::Hex(0xFFFFFF)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.skyTop, p.skyLow);
  for (int i = 0; i < 3; ++i)
    SceneParts::Cloud(c, {r.Range(0.0f, 1.0f) * w, h * r.Range(0.05f, 0.25f)},
                      w * r.Range(0.1f, 0.16f), H(0xFFFFFF, 0.9f));
  SceneParts::Hill(c, r, 0.56f, 0.03f, p.grass.Lighter(0.25f), p.grass.Lighter(0.1f));
  SceneParts::Hill(c, r, 0.7f, 0.03f, p.grass, p.grass.Darker(0.1f));
  for (int i = 0; i < 60; ++i) {
    const float y = r.Range(0.74f, 1.0f);
    // Flowers grow towards the viewer. The size runs linearly from 0.006 w at y = 0.74 to 0.024 w
    // at y = 1; halfway down, at 0.87, it is 0.015 w. A change to the range of y needs the same
    // change to 0.74 and 0.26 here.
    const float size = w * (0.006f + 0.018f * (y - 0.74f) / 0.26f);
    SceneParts::Flower(c, {r.Range(0.0f, 1.0f) * w, y * h}, size,
                       (i % 3 == 0 ? p.petals2 : p.petals).WithAlpha(0.92f), H(0xFFD23A));
  }
}

void City(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink top, low, far, near, windows;
    bool stars;
  };
  static constexpr std::array<Palette, 4> palettes{{
      {Ink::Hex(0x8AC8F0), Ink::Hex(0xE8F6FF), Ink::Hex(0xA8C4DC), Ink::Hex(0x7A9AB8),
       Ink::Hex(0xE8F4FF, 0.6f), false},
      {Ink::Hex(0x3A3A7A), Ink::Hex(0xE88A7A), Ink::Hex(0x6A5A8A), Ink::Hex(0x3A3460),
       Ink::Hex(0xFFD880, 0.85f), false},
      {Ink::Hex(0x101A3A), Ink::Hex(0x3A4A8A), Ink::Hex(0x2A3460), Ink::Hex(0x181E40),
       Ink::Hex(0xFFE090, 0.9f), true},
      {Ink::Hex(0xF4B8C8), Ink::Hex(0xFFF0E0), Ink::Hex(0xE0A8B8), Ink::Hex(0xB8849A),
       Ink::Hex(0xFFF4F0, 0.5f), false},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.top, p.low);
  // Only the third palette sets this flag. It swaps the clouds for stars and a moon, and the
  // skylines follow in both cases.
  if (p.stars) {
    SceneParts::Stars(c, r, 50, 0.55f, H(0xFFFFFF));
    SceneParts::Moon(c, {r.Range(0.2f, 0.8f) * w, h * 0.12f}, w * 0.07f, H(0xFFF4D0));
  } else {
    for (int i = 0; i < 3; ++i)
      SceneParts::Cloud(c, {r.Range(0.0f, 1.0f) * w, h * r.Range(0.08f, 0.35f)},
                        w * r.Range(0.08f, 0.14f), H(0xFFFFFF, 0.55f));
  }
  // The far row gets its windows at half alpha, for example 0.45 where the palette says 0.9, so it
  // recedes. It must precede the near row, which covers its lower part.
  SceneParts::Skyline(c, r, 0.8f, 0.2f, p.far, p.windows.WithAlpha(p.windows.a * 0.5f));
  SceneParts::Skyline(c, r, 0.9f, 0.16f, p.near, p.windows);
}

void Bokeh(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink top, low, a, b;
  };
  static constexpr std::array<Palette, 4> palettes{{
      {Ink::Hex(0xF7B7C8), Ink::Hex(0xB8A8F0), Ink::Hex(0xFFFFFF), Ink::Hex(0xFFE0F0)},
      {Ink::Hex(0x7FD4E8), Ink::Hex(0x8A9AF0), Ink::Hex(0xFFFFFF), Ink::Hex(0xC8FFF4)},
      {Ink::Hex(0xFFD08A), Ink::Hex(0xF08A7A), Ink::Hex(0xFFF4C8), Ink::Hex(0xFFFFFF)},
      {Ink::Hex(0x9AE0A8), Ink::Hex(0x5AB0B8), Ink::Hex(0xFFFFE0), Ink::Hex(0xFFFFFF)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  SceneParts::Sky(c, p.top, p.low);
  for (int i = 0; i < 30; ++i) {
    // Centres may lie a tenth of the width outside either side, so discs are also cut by the left
    // and right edges and the pattern doesn't thin out there.
    const Vec2 at{r.Range(-0.1f, 1.1f) * w, r.Range(0.0f, 1.0f) * h};
    const float radius = w * r.Range(0.03f, 0.16f);
    // The two inks alternate, fifteen discs each. Alpha stays low because overlaps add up: two
    // discs of one ink at 0.3 already cover 1 - 0.7 * 0.7 = 0.51.
    const Ink ink = (i % 2 == 0 ? p.a : p.b).WithAlpha(r.Range(0.12f, 0.3f));
    c.FillSoft(Shapes::Circle(at, radius), ink, radius * r.Range(0.05f, 0.4f));
  }
}

void Stripes(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink one, two, glow;
  };
  static constexpr std::array<Palette, 3> palettes{{
      {Ink::Hex(0xFFD6A0), Ink::Hex(0xFFC488), Ink::Hex(0xFFF4E0)},
      {Ink::Hex(0xA8DCF0), Ink::Hex(0x94CCE8), Ink::Hex(0xF0FAFF)},
      {Ink::Hex(0xCDE8A8), Ink::Hex(0xB8DC94), Ink::Hex(0xF8FFF0)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float h = c.Height();
  const float width = c.Width() * r.Range(0.07f, 0.11f);
  // The slant flips with the parity of the variant: 0 and 2 lean one way, 1 the other. The range
  // stays clear of zero, so the stripes are never upright.
  const float angle = r.Range(0.45f, 0.8f) * (v % 2 == 0 ? 1.0f : -1.0f);
  const Vec2 along{std::cos(angle), std::sin(angle)};
  const float pixel = 1.0f / c.Unit();
  c.FillAll(Paint::Pattern([=](Vec2 q) {
    // Position across the stripes folded into one period; within a pixel
    // of a border the two inks blend, like any other edge.
    const float t = q.x * along.x + q.y * along.y;
    // Floor, unlike fmod, keeps the phase positive where t is negative, which a negative angle
    // brings about. With width 0.1 the period is 0.2: t = 0.37 gives phase 0.17, and t = -0.05
    // gives 0.15.
    const float phase = t - std::floor(t / (2 * width)) * 2 * width;
    // Distance to the nearest of the three borders at 0, width and 2 * width. For phase 0.17 and
    // width 0.1 it is min(0.17, 0.07, 0.03) = 0.03. On a border the mix is 0.5, and half a pixel
    // away it has reached 0 or 1.
    const float border = std::min({phase, std::fabs(phase - width), 2 * width - phase});
    const float inside = phase < width ? 0.5f + border / pixel : 0.5f - border / pixel;
    return Ink::Mix(p.one, p.two, std::clamp(inside, 0.0f, 1.0f));
  }));
  // The outer stop is the same glow ink at alpha 0, not some other colour, so the light fades out
  // without a tint at its rim.
  c.FillAll(Paint::Radial({c.Width() * 0.5f, h * 0.45f}, h * 0.7f, p.glow.WithAlpha(0.55f),
                          p.glow.WithAlpha(0.0f)));
}

void Dots(Canvas& c, int v, PaintRandom& r) {
  struct Palette {
    Ink ground, dot, glow;
  };
  static constexpr std::array<Palette, 3> palettes{{
      {Ink::Hex(0xFFB8B0), Ink::Hex(0xFFE4DC), Ink::Hex(0xFFF4F0)},
      {Ink::Hex(0xC8AEEC), Ink::Hex(0xEADCFF), Ink::Hex(0xF8F2FF)},
      {Ink::Hex(0x8ED8C4), Ink::Hex(0xD4F6EC), Ink::Hex(0xF0FFFA)},
  }};
  const Palette& p = palettes[static_cast<std::size_t>(v) % palettes.size()];
  const float w = c.Width();
  const float h = c.Height();
  c.FillAll(Paint::Linear({0, 0}, {0, h}, p.ground.Lighter(0.1f), p.ground.Darker(0.05f)));
  const float spacing = w * r.Range(0.1f, 0.14f);
  // An offset of less than one spacing is enough, as the grid repeats after that. Dot size stays
  // at or below 0.3 of the spacing, so even as a radius it leaves gaps: two dots side by side fill
  // 0.6 of a step.
  c.Fill(Shapes::DotGrid({r.Range(0.0f, spacing), r.Range(0.0f, spacing)}, spacing,
                         spacing * r.Range(0.22f, 0.3f), {0, 0, w, h}),
         p.dot);
  c.FillAll(Paint::Radial({w * 0.5f, h * 0.45f}, h * 0.6f, p.glow.WithAlpha(0.5f),
                          p.glow.WithAlpha(0.0f)));
}

// Pairs a scene with the palette it should use. Five scenes have four palettes and five have
// three, and the table below uses every one once, which makes 35. A new palette shows up only when
// a row names it.
struct Background {
  Scene scene;
  int variant;
};

// The 35 backgrounds in unlock order: the kinds take turns so neighbours
// in the unlock list never look alike.
constexpr std::array<Background, 35> kBackgrounds{{
    {Hills, 0},   {Sunset, 0}, {Meadow, 0},  {Bokeh, 0},   {Seaside, 0}, {Night, 0}, {Stripes, 0},
    {City, 0},    {Snowy, 0},  {Dots, 0},    {Hills, 1},   {Sunset, 1},  {Bokeh, 1}, {Night, 1},
    {Meadow, 1},  {City, 1},   {Seaside, 1}, {Stripes, 1}, {Snowy, 1},   {Hills, 2}, {Dots, 1},
    {Sunset, 2},  {Bokeh, 2},  {Night, 2},   {City, 2},    {Meadow, 2},  {Hills, 3}, {Seaside, 2},
    {Stripes, 2}, {Snowy, 2},  {Sunset, 3},  {Dots, 2},    {Night, 3},   {City, 3},  {Bokeh, 3},
}};

}  // namespace

std::vector<PictureEntry> BackgroundPictures::Entries() {
  std::vector<PictureEntry> entries;
  for (std::size_t i = 0; i < kBackgrounds.size(); ++i) {
    // Room for "bg/", up to four digits and the terminator; two-digit numbers take six bytes.
    // Numbering starts at 1, so row 0 becomes "bg/01".
    char key[8];
    std::snprintf(key, sizeof key, "bg/%02zu", i + 1);
    const Background background = kBackgrounds[i];
    // The seed is the row's position plus one, as in the key. Moving a row therefore changes both
    // its key and the placement of everything in its picture, though not its palette.
    entries.push_back({key, [background, seed = i + 1](Canvas& c) {
                         // The generator is made inside the callback, so painting the same entry
                         // again starts from the same seed and doesn't carry on from the last run.
                         PaintRandom random(seed);
                         background.scene(c, background.variant, random);
                       }});
  }
  return entries;
}

}  // namespace tritile::content
