/*
 * Paints the emblems, each inside a square given by a centre and a size. Each method builds an
 * EmblemFrame and passes its points and lengths through it, so the numbers are fractions of the
 * square, with x to the right and y downward. Parts go onto the canvas back to front: Sticker
 * draws a part with an ink outline, plain fills add inner detail without one, and Shine lays a
 * translucent white highlight. The methods share no state and may run in any order, but inside a
 * method moving a call changes what hides what.
 */
#include "content/pictures/Emblems.h"

#include <cmath>
#include <numbers>

#include "content/pictures/EmblemFrame.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutline = 0.028f;

// The outline belongs to the whole shape passed in. Parts that should look like one piece are
// therefore joined with Union or SmoothUnion before the call, since two calls would leave an ink
// line between them.
void Sticker(Canvas& canvas, const EmblemFrame& f, const Shape& shape, const Paint& paint) {
  Look::Outlined(canvas, shape, paint, f(kOutline));
}

// A shading from lighter at the upper left to deeper at the lower right.
Paint Rounded(const EmblemFrame& f, Ink colour, float reach = 0.55f) {
  // The light is fixed to the emblem's square and not to the part, so parts shaded by separate
  // calls look lit from one spot. The plain colour comes halfway along: with the default reach
  // that is 0.275 from the light, and at 0.55 the shade is deepest.
  return Paint::Radial(
      f(-0.15f, -0.2f), f(reach),
      {{0.0f, colour.Lighter(0.35f)}, {0.5f, colour}, {1.0f, colour.Darker(0.18f)}});
}

void Shine(Canvas& canvas, const Shape& shape, float alpha = 0.55f) {
  canvas.Fill(shape, Look::kWhite.WithAlpha(alpha));
}

Shape Tilted(const Shape& shape, float radians, Vec2 pivot) {
  return shape.Rotated(radians, pivot);
}

}  // namespace

void Emblems::Apple(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape body = Shapes::Circle(f(-0.13f, 0.08f), f(0.27f))
                         .SmoothUnion(Shapes::Circle(f(0.13f, 0.08f), f(0.27f)), f(0.12f))
                         .Union(Shapes::Ellipse(f(0, 0.2f), f(0.26f), f(0.2f)));
  // The stem's outline is made by hand, a grown copy in ink under the brown one. The stem comes
  // before the body because its lower end at y -0.12 lies inside the body, which has to hide it.
  canvas.Fill(Shapes::Capsule(f(0, -0.12f), f(0.05f, -0.38f), f(0.035f)).Grown(f(kOutline)),
              Look::kInk);
  canvas.Fill(Shapes::Capsule(f(0, -0.12f), f(0.05f, -0.38f), f(0.035f)), Look::kBrown);
  const Shape leaf =
      Tilted(Shapes::Ellipse(f(0.17f, -0.31f), f(0.13f), f(0.06f)), -0.5f, f(0.17f, -0.31f));
  Sticker(canvas, f, leaf, Ink::Hex(0x6CC24A));
  Sticker(canvas, f, body, Rounded(f, Ink::Hex(0xE8373A)));
  Shine(canvas,
        Tilted(Shapes::Ellipse(f(-0.17f, -0.02f), f(0.05f), f(0.1f)), 0.35f, f(-0.17f, -0.02f)));
}

void Emblems::Cherries(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape stems =
      Shapes::Polyline(f.Points({{-0.17f, 0.14f}, {-0.05f, -0.12f}, {0.06f, -0.36f}}), f(0.025f))
          .Union(Shapes::Polyline(f.Points({{0.19f, 0.1f}, {0.12f, -0.14f}, {0.06f, -0.36f}}),
                                  f(0.025f)));
  Sticker(canvas, f, stems, Ink::Hex(0x7A5A2A));
  Sticker(canvas, f,
          Tilted(Shapes::Ellipse(f(0.2f, -0.33f), f(0.14f), f(0.06f)), -0.3f, f(0.2f, -0.33f)),
          Ink::Hex(0x6CC24A));
  // The cherries cover the lower stem ends, which lie 0.06 above each centre. The centres are
  // about 0.36 apart and the radii add up to 0.38, so the fruits overlap slightly and the second
  // one stands in front.
  for (const auto& [x, y] : {std::pair{-0.17f, 0.2f}, std::pair{0.19f, 0.16f}}) {
    const Shape cherry = Shapes::Circle(f(x, y), f(0.19f));
    Sticker(
        canvas, f, cherry,
        Paint::Radial(f(x - 0.07f, y - 0.07f), f(0.26f), Ink::Hex(0xFF6B6B), Ink::Hex(0xB8142A)));
    Shine(canvas, Shapes::Circle(f(x - 0.07f, y - 0.07f), f(0.045f)));
  }
}

void Emblems::Gate(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink red = Ink::Hex(0xE4472F);
  canvas.Fill(Shapes::Circle(f(0, 0.0f), f(0.24f)), Ink::Hex(0xFFD27A, 0.8f));
  const Shape pillars =
      Shapes::RoundedRect(f(-0.24f, 0.12f), {f(0.045f), f(0.32f)}, f(0.01f))
          .Union(Shapes::RoundedRect(f(0.24f, 0.12f), {f(0.045f), f(0.32f)}, f(0.01f)));
  Sticker(canvas, f, pillars,
          Paint::Linear(f(-0.3f, 0), f(0.3f, 0), red.Lighter(0.15f), red.Darker(0.1f)));
  Sticker(canvas, f, Shapes::RoundedRect(f(0, -0.1f), {f(0.36f), f(0.035f)}, f(0.01f)), red);
  Sticker(canvas, f, Shapes::RoundedRect(f(0, -0.17f), {f(0.035f), f(0.05f)}, f(0.005f)), red);
  const Shape top = Shapes::Polygon(f.Points(
      {{-0.47f, -0.37f}, {0, -0.31f}, {0.47f, -0.37f}, {0.41f, -0.22f}, {-0.41f, -0.22f}}));
  Sticker(canvas, f, top.Grown(f(0.01f)), red);
  // The dark ridge reuses the three upper points of the roof, so a change to the roof's top edge
  // has to be made here too.
  canvas.Fill(Shapes::Polygon(f.Points({{-0.47f, -0.37f},
                                        {0, -0.31f},
                                        {0.47f, -0.37f},
                                        {0.45f, -0.32f},
                                        {0, -0.27f},
                                        {-0.45f, -0.32f}})),
              Ink::Hex(0x3A2A2A));
}

void Emblems::Fan(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Vec2 pivot = f(0, 0.3f);
  // The fan opens 0.75 rad either side of straight up; each edge keeps the
  // side toward the middle.
  constexpr float kLeft = -kPi / 2 - 0.75f;
  constexpr float kRight = -kPi / 2 + 0.75f;
  // A ring from 0.16 to 0.62 round the pivot, cut by two half planes whose normals point out of
  // the fan. The left normal comes to about (-0.73, 0.68) and the right to (0.73, 0.68); straight
  // up is (0, -1), which gives -0.68 with both, the side that is kept. Flipping the signs of one
  // normal would keep the wrong side of that edge.
  const Shape wedge =
      Shapes::Circle(pivot, f(0.62f))
          .Subtract(Shapes::Circle(pivot, f(0.16f)))
          .Intersect(Shapes::HalfPlane(pivot, {std::sin(kLeft), -std::cos(kLeft)}))
          .Intersect(Shapes::HalfPlane(pivot, {-std::sin(kRight), std::cos(kRight)}));
  Sticker(canvas, f, wedge, Paint::Radial(pivot, f(0.62f), Ink::Hex(0xFFE9B8), Ink::Hex(0xF29D52)));
  // Nine ribs, both ends included, 0.18 rad apart. They span 0.72 rad to either side against the
  // wedge's 0.75 and run from 0.2 to 0.58, so they stay clear of its outline.
  for (int i = 0; i <= 8; ++i) {
    const float a = -kPi / 2 - 0.72f + 1.44f * static_cast<float>(i) / 8.0f;
    canvas.Fill(Shapes::Capsule(pivot + Vec2{std::cos(a), std::sin(a)} * f(0.2f),
                                pivot + Vec2{std::cos(a), std::sin(a)} * f(0.58f), f(0.008f)),
                Look::kInk.WithAlpha(0.5f));
  }
  Sticker(canvas, f, Shapes::Circle(pivot, f(0.05f)), Look::kGoldDeep);
}

void Emblems::Lantern(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  // The cord and the tassel end at 0.36 above and below the middle, under the caps, which cover
  // 0.285 to 0.375. The caps are drawn later and hide both ends.
  canvas.Fill(Shapes::Capsule(f(0, -0.46f), f(0, -0.36f), f(0.02f)), Look::kInk);
  canvas.Fill(Shapes::Polyline(f.Points({{0, 0.36f}, {0, 0.46f}}), f(0.03f)), Ink::Hex(0xF2B640));
  const Shape body = Shapes::Ellipse(f(0, 0.0f), f(0.3f), f(0.33f));
  Sticker(canvas, f, body, Rounded(f, Ink::Hex(0xE5412F), 0.6f));
  for (float y : {-0.18f, 0.0f, 0.18f}) {
    // Half the body's width at height y, from the ellipse equation with the radii 0.3 and 0.33
    // used for the body. At y 0.18 it is 0.3 * sqrt(1 - 0.2975), about 0.251, so the rib runs to
    // 0.231 after the inset of 0.02. A y beyond 0.33 would put a negative number under the root,
    // and the radii have to change together with the body's.
    const float half = 0.3f * std::sqrt(1.0f - (y / 0.33f) * (y / 0.33f));
    canvas.Fill(Shapes::Capsule(f(-half + 0.02f, y), f(half - 0.02f, y), f(0.01f)),
                Look::kInk.WithAlpha(0.45f));
  }
  for (float y : {-0.33f, 0.33f})
    Sticker(canvas, f, Shapes::RoundedRect(f(0, y), {f(0.15f), f(0.045f)}, f(0.02f)),
            Ink::Hex(0x3A2A2A));
  Shine(canvas, Shapes::Ellipse(f(-0.15f, -0.08f), f(0.04f), f(0.12f)), 0.4f);
}

void Emblems::Lipstick(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape bullet =
      Shapes::Polygon(f.Points({{-0.1f, 0.0f}, {-0.1f, -0.2f}, {0.1f, -0.38f}, {0.1f, 0.0f}}))
          .Grown(f(0.015f));
  Sticker(canvas, f, bullet,
          Paint::Linear(f(-0.1f, 0), f(0.1f, 0), Ink::Hex(0xFF5C7A), Ink::Hex(0xC81E4A)));
  Sticker(canvas, f, Shapes::RoundedRect(f(0, 0.06f), {f(0.14f), f(0.06f)}, f(0.02f)),
          Paint::Linear(f(-0.14f, 0), f(0.14f, 0), Ink::Hex(0xFFE39A), Ink::Hex(0xC9912C)));
  Sticker(canvas, f, Shapes::RoundedRect(f(0, 0.29f), {f(0.17f), f(0.17f)}, f(0.04f)),
          Paint::Linear(f(-0.17f, 0), f(0.17f, 0), Ink::Hex(0x4A3A5A), Ink::Hex(0x2A2030)));
  Shine(canvas, Shapes::RoundedRect(f(-0.1f, 0.29f), {f(0.025f), f(0.13f)}, f(0.02f)), 0.3f);
  Shine(canvas, Shapes::RoundedRect(f(-0.05f, -0.12f), {f(0.018f), f(0.09f)}, f(0.015f)), 0.45f);
}

void Emblems::Mirror(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  Sticker(canvas, f, Shapes::Capsule(f(0, 0.15f), f(0, 0.44f), f(0.065f)), Ink::Hex(0xE7A8C8));
  Sticker(canvas, f, Shapes::Circle(f(0, -0.1f), f(0.34f)), Ink::Hex(0xE7A8C8));
  const Shape glass = Shapes::Circle(f(0, -0.1f), f(0.26f));
  canvas.Fill(
      glass, Paint::Linear(f(-0.2f, -0.3f), f(0.2f, 0.1f), Ink::Hex(0xE8F7FF), Ink::Hex(0x9BD3F0)));
  canvas.Fill(glass.Intersect(Shapes::Capsule(f(-0.3f, 0.0f), f(0.1f, -0.4f), f(0.05f))),
              Look::kWhite.WithAlpha(0.7f));
  canvas.Fill(glass.Intersect(Shapes::Capsule(f(-0.15f, 0.1f), f(0.2f, -0.25f), f(0.02f))),
              Look::kWhite.WithAlpha(0.6f));
}

void Emblems::Cupcake(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape wrapper =
      Shapes::Polygon(f.Points({{-0.3f, 0.04f}, {0.3f, 0.04f}, {0.22f, 0.42f}, {-0.22f, 0.42f}}))
          .Grown(f(0.02f));
  Sticker(canvas, f, wrapper,
          Paint::Linear(f(0, 0.04f), f(0, 0.42f), Ink::Hex(0x7CC8E8), Ink::Hex(0x4A9CC8)));
  // The pleats lean in with the wrapper: each starts 1.25 times as far out as it ends, 0.1875
  // against 0.15 for the outer ones.
  for (float x : {-0.15f, -0.05f, 0.05f, 0.15f}) {
    canvas.Fill(Shapes::Capsule(f(x * 1.25f, 0.1f), f(x, 0.38f), f(0.012f)).Intersect(wrapper),
                Ink::Hex(0x2F7CA8, 0.6f));
  }
  // Blending over 0.08 turns four circles into one soft heap under a single outline. The heap
  // comes after the wrapper because its outer puffs hang to 0.13, over the wrapper's rim at 0.04.
  const Shape frosting = Shapes::Circle(f(-0.2f, -0.02f), f(0.15f))
                             .SmoothUnion(Shapes::Circle(f(0.2f, -0.02f), f(0.15f)), f(0.08f))
                             .SmoothUnion(Shapes::Circle(f(0, -0.1f), f(0.2f)), f(0.08f))
                             .SmoothUnion(Shapes::Circle(f(-0.03f, -0.26f), f(0.12f)), f(0.08f));
  Sticker(canvas, f, frosting, Rounded(f, Ink::Hex(0xFFB0C8)));
  const Ink sprinkleInks[] = {Ink::Hex(0xFFE45C), Ink::Hex(0x7ED957), Ink::Hex(0x8FB8FF),
                              Ink::Hex(0xFFFFFF)};
  const float sprinkles[][3] = {{-0.2f, -0.04f, 0.6f},
                                {0.1f, -0.12f, -0.5f},
                                {0.2f, 0.0f, 1.2f},
                                {-0.06f, -0.2f, 0.2f},
                                {0.0f, 0.0f, -1.0f}};
  // The count of 5 has to match the rows of the table, which hold x, y and an angle. There are
  // four inks, so i % 4 gives the last sprinkle the first ink again.
  for (int i = 0; i < 5; ++i) {
    const Vec2 c = f(sprinkles[i][0], sprinkles[i][1]);
    const Vec2 d = Vec2{std::cos(sprinkles[i][2]), std::sin(sprinkles[i][2])} * f(0.03f);
    canvas.Fill(Shapes::Capsule(c - d, c + d, f(0.014f)), sprinkleInks[i % 4]);
  }
  Sticker(canvas, f, Shapes::Circle(f(0.03f, -0.4f), f(0.075f)), Rounded(f, Ink::Hex(0xE8373A)));
}

void Emblems::Donut(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape dough = Shapes::Circle(f(0, 0), f(0.4f)).Subtract(Shapes::Circle(f(0, 0), f(0.12f)));
  Sticker(canvas, f, dough, Ink::Hex(0xE3A35C));
  Shape icing = Shapes::Circle(f(0, -0.02f), f(0.33f));
  // Nine lobes at 40 degree steps reach 0.3 + 0.07 = 0.37 from the icing's centre, which gives a
  // wavy edge inside the dough's radius of 0.4.
  for (int i = 0; i < 9; ++i) {
    const float a = static_cast<float>(i) * 2.0f * kPi / 9.0f;
    icing = icing.SmoothUnion(
        Shapes::Circle(f(0.3f * std::cos(a), -0.02f + 0.3f * std::sin(a)), f(0.07f)), f(0.05f));
  }
  icing = icing.Subtract(Shapes::Circle(f(0, 0), f(0.16f)));
  canvas.Fill(icing, Rounded(f, Ink::Hex(0xFF8DB3)));
  const Ink sprinkleInks[] = {Ink::Hex(0xFFE45C), Ink::Hex(0x7ED957), Ink::Hex(0x8FB8FF),
                              Ink::Hex(0xFFFFFF)};
  for (int i = 0; i < 10; ++i) {
    // Two rings, 0.24 and 0.3, take turns, and the sprinkle's own angle is three times its place
    // angle, so neighbours 36 degrees apart point 108 degrees apart and look scattered without a
    // table.
    const float a = static_cast<float>(i) * 2.0f * kPi / 10.0f + 0.3f;
    const float r = i % 2 == 0 ? 0.24f : 0.3f;
    const Vec2 c = f(r * std::cos(a), -0.02f + r * std::sin(a));
    const Vec2 d = Vec2{std::cos(a * 3.0f), std::sin(a * 3.0f)} * f(0.028f);
    canvas.Fill(Shapes::Capsule(c - d, c + d, f(0.013f)), sprinkleInks[i % 4]);
  }
  canvas.Fill(Shapes::Circle(f(0, 0), f(0.12f)).Outline(f(kOutline * 0.5f)), Look::kInk);
  Shine(canvas, Shapes::Arc(f(0, -0.02f), f(0.25f), kPi * 1.1f, kPi * 1.4f, f(0.025f)), 0.5f);
}

void Emblems::Burger(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink bun = Ink::Hex(0xEBA24E);
  // The layers go from the lower bun upward, each drawn over the upper edge of the one below.
  Sticker(canvas, f, Shapes::RoundedRect(f(0, 0.3f), {f(0.38f), f(0.08f)}, f(0.08f)),
          Look::TopLit(Shapes::RoundedRect(f(0, 0.3f), {f(0.38f), f(0.08f)}, 0), bun));
  Sticker(canvas, f, Shapes::RoundedRect(f(0, 0.16f), {f(0.41f), f(0.07f)}, f(0.07f)),
          Ink::Hex(0x7A4326));
  Sticker(canvas, f,
          Shapes::Polygon(f.Points({{-0.4f, 0.05f},
                                    {0.4f, 0.05f},
                                    {0.32f, 0.12f},
                                    {0.12f, 0.12f},
                                    {0.02f, 0.22f},
                                    {-0.08f, 0.12f},
                                    {-0.4f, 0.12f}})),
          Ink::Hex(0xFFCF3A));
  Shape lettuce = Shapes::RoundedRect(f(0, 0.02f), {f(0.43f), f(0.04f)}, f(0.04f));
  // Seven leaves from -0.36 to 0.36. The limit is 0.37 because the repeated addition of 0.12 can
  // drift slightly above 0.36, and an exact limit could then drop the last one.
  for (float x = -0.36f; x <= 0.37f; x += 0.12f)
    lettuce = lettuce.Union(Shapes::Circle(f(x, 0.05f), f(0.05f)));
  Sticker(canvas, f, lettuce, Ink::Hex(0x7ACB4A));
  const Shape top = Shapes::RoundedRect(f(0, -0.17f), {f(0.42f), f(0.18f)}, f(0.17f));
  Sticker(canvas, f, top, Look::TopLit(top, bun, 0.25f, 0.08f));
  for (const auto& [x, y] :
       {std::pair{-0.2f, -0.2f}, std::pair{0.0f, -0.27f}, std::pair{0.18f, -0.18f},
        std::pair{-0.05f, -0.12f}, std::pair{0.26f, -0.1f}}) {
    // The tilt grows with the distance from the middle, from -0.4 rad at x -0.2 to 0.52 at x 0.26,
    // which lets the seeds follow the bun's curve.
    canvas.Fill(Tilted(Shapes::Ellipse(f(x, y), f(0.03f), f(0.016f)), x * 2.0f, f(x, y)),
                Ink::Hex(0xFFF3D0));
  }
  Shine(canvas, Shapes::Ellipse(f(-0.2f, -0.27f), f(0.09f), f(0.035f)), 0.35f);
}

void Emblems::Handbag(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  // With y pointing down, the angles from pi to 2 pi form the upper half of the circle. Its ends
  // at y -0.12 are covered by the body, whose top edge grows to -0.14, so the body comes next.
  Sticker(canvas, f, Shapes::Arc(f(0, -0.12f), f(0.18f), kPi, 2 * kPi, f(0.035f)),
          Ink::Hex(0x9A3A62));
  const Shape body =
      Shapes::Polygon(f.Points({{-0.28f, -0.1f}, {0.28f, -0.1f}, {0.36f, 0.34f}, {-0.36f, 0.34f}}))
          .Grown(f(0.04f));
  Sticker(canvas, f, body, Look::TopLit(body, Ink::Hex(0xE8659A)));
  // The flap is cut wider than the bag and then trimmed to it, so its sides follow the slanted
  // body even if the body's points change a little.
  const Shape flap = body.Intersect(Shapes::Polygon(
      f.Points({{-0.5f, -0.2f}, {0.5f, -0.2f}, {0.5f, 0.02f}, {0.0f, 0.12f}, {-0.5f, 0.02f}})));
  canvas.Fill(flap, Ink::Hex(0xC94C80));
  canvas.Fill(
      Shapes::Polyline(f.Points({{-0.34f, 0.02f}, {0.0f, 0.12f}, {0.34f, 0.02f}}), f(0.012f)),
      Look::kInk.WithAlpha(0.6f));
  Sticker(canvas, f, Shapes::Circle(f(0, 0.1f), f(0.05f)),
          Paint::Radial(f(-0.02f, 0.08f), f(0.07f), Ink::Hex(0xFFF0A8), Look::kGoldDeep));
}

void Emblems::Fish(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink orange = Ink::Hex(0xFF8A3D);
  Sticker(canvas, f,
          Shapes::Polygon(f.Points({{-0.05f, -0.16f}, {0.08f, -0.3f}, {0.14f, -0.14f}}))
              .Grown(f(0.02f)),
          orange.Darker(0.1f));
  // The tail starts at x 0.2, inside the ellipse that ends at 0.26, and the blend of 0.06 smooths
  // the joint into one outline.
  const Shape body =
      Shapes::Ellipse(f(-0.06f, 0), f(0.32f), f(0.21f))
          .SmoothUnion(
              Shapes::Polygon(f.Points({{0.2f, 0}, {0.45f, -0.22f}, {0.41f, 0}, {0.45f, 0.22f}}))
                  .Grown(f(0.02f)),
              f(0.06f));
  Sticker(canvas, f, body,
          Paint::Linear(f(0, -0.2f), f(0, 0.2f), orange.Lighter(0.3f), orange.Darker(0.1f)));
  canvas.Fill(body.Intersect(Shapes::Capsule(f(-0.4f, 0.08f), f(0.25f, 0.08f), f(0.05f))),
              Look::kWhite.WithAlpha(0.45f));
  canvas.Fill(Shapes::Arc(f(-0.14f, 0), f(0.15f), -0.9f, 0.9f, f(0.014f)),
              Look::kInk.WithAlpha(0.55f));
  canvas.Fill(Shapes::Circle(f(-0.25f, -0.04f), f(0.055f)), Look::kWhite);
  canvas.Fill(Shapes::Circle(f(-0.26f, -0.04f), f(0.03f)), Look::kInk);
}

void Emblems::Shoe(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink red = Ink::Hex(0xF05A5A);
  const Shape upper = Shapes::Polygon(f.Points({{-0.4f, 0.22f},
                                                {-0.4f, -0.16f},
                                                {-0.16f, -0.2f},
                                                {-0.02f, -0.04f},
                                                {0.28f, 0.04f},
                                                {0.42f, 0.14f},
                                                {0.42f, 0.22f}}))
                          .Grown(f(0.03f));
  Sticker(canvas, f, upper, Look::TopLit(upper, red));
  canvas.Fill(
      Shapes::Polygon(f.Points({{-0.42f, 0.0f}, {-0.02f, 0.04f}, {0.22f, 0.22f}, {-0.42f, 0.22f}}))
          .Intersect(upper),
      red.Darker(0.15f));
  for (int i = 0; i < 3; ++i) {
    const float x = -0.12f + static_cast<float>(i) * 0.09f;
    const float y = -0.08f + static_cast<float>(i) * 0.04f;
    canvas.Fill(Shapes::Capsule(f(x - 0.05f, y + 0.02f), f(x + 0.05f, y - 0.02f), f(0.016f)),
                Look::kWhite);
  }
  // The sole starts at 0.215 and the grown upper ends at 0.25, so drawing it afterwards hides the
  // upper's bottom edge.
  Sticker(canvas, f, Shapes::RoundedRect(f(0.01f, 0.27f), {f(0.44f), f(0.055f)}, f(0.05f)),
          Ink::Hex(0xF4F1EA));
  canvas.Fill(Shapes::Capsule(f(-0.4f, 0.27f), f(0.42f, 0.27f), f(0.008f)), Ink::Hex(0xC9C2B5));
}

void Emblems::Shirt(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink blue = Ink::Hex(0x5AA8EA);
  // The neck is cut before growing, so growing also eats into the cut and its radius falls from
  // 0.1 to about 0.08.
  const Shape shirt = Shapes::Polygon(f.Points({{-0.15f, -0.36f},
                                                {-0.42f, -0.22f},
                                                {-0.33f, 0.0f},
                                                {-0.23f, -0.05f},
                                                {-0.23f, 0.38f},
                                                {0.23f, 0.38f},
                                                {0.23f, -0.05f},
                                                {0.33f, 0.0f},
                                                {0.42f, -0.22f},
                                                {0.15f, -0.36f}}))
                          .Subtract(Shapes::Circle(f(0, -0.39f), f(0.1f)))
                          .Grown(f(0.02f));
  Sticker(canvas, f, shirt, Look::TopLit(shirt, blue));
  // The stripe is wider than the shirt and gets its ends from the intersection. Its top at 0.07
  // lies below the sleeves, whose lowest points are at y 0 before growing, so only the chest is
  // striped.
  canvas.Fill(shirt.Intersect(Shapes::RoundedRect(f(0, 0.12f), {f(0.5f), f(0.05f)}, 0)),
              Look::kWhite.WithAlpha(0.7f));
  canvas.Fill(Shapes::Arc(f(0, -0.39f), f(0.125f), 0.25f, kPi - 0.25f, f(0.022f)),
              blue.Darker(0.25f));
}

void Emblems::Smiley(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  Sticker(canvas, f, Shapes::Circle(f(0, 0), f(0.42f)), Rounded(f, Ink::Hex(0xFFCE3A), 0.6f));
  canvas.FillSoft(Shapes::Circle(f(-0.25f, 0.1f), f(0.06f)), Ink::Hex(0xFF7A6A, 0.45f), f(0.04f));
  canvas.FillSoft(Shapes::Circle(f(0.25f, 0.1f), f(0.06f)), Ink::Hex(0xFF7A6A, 0.45f), f(0.04f));
  canvas.Fill(Shapes::Ellipse(f(-0.14f, -0.1f), f(0.05f), f(0.08f)), Look::kInk);
  canvas.Fill(Shapes::Ellipse(f(0.14f, -0.1f), f(0.05f), f(0.08f)), Look::kInk);
  // Angles between 0 and pi lie below the centre here, so the arc curves downward into a smile;
  // 0.55 rad is left off at both ends to keep it shorter than a half circle.
  canvas.Fill(Shapes::Arc(f(0, 0.02f), f(0.22f), 0.55f, kPi - 0.55f, f(0.035f)), Look::kInk);
  Shine(canvas,
        Tilted(Shapes::Ellipse(f(-0.2f, -0.26f), f(0.1f), f(0.05f)), -0.6f, f(-0.2f, -0.26f)),
        0.5f);
}

void Emblems::Spade(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape spade =
      Shapes::Heart(f(0, -0.08f), f(0.66f), true)
          .Union(Shapes::Polygon(f.Points({{0, 0.08f}, {0.14f, 0.42f}, {-0.14f, 0.42f}}))
                     .Grown(f(0.015f)));
  Sticker(canvas, f, spade,
          Paint::Linear(f(0, -0.4f), f(0, 0.4f), Ink::Hex(0x4A4660), Ink::Hex(0x1E1B2C)));
  Shine(canvas,
        Tilted(Shapes::Ellipse(f(-0.14f, -0.06f), f(0.04f), f(0.1f)), 0.6f, f(-0.14f, -0.06f)),
        0.35f);
}

void Emblems::Paw(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink pad = Ink::Hex(0xB0715A);
  const Shape palm = Shapes::Ellipse(f(0, 0.17f), f(0.23f), f(0.18f))
                         .SmoothUnion(Shapes::Circle(f(-0.13f, 0.25f), f(0.12f)), f(0.08f))
                         .SmoothUnion(Shapes::Circle(f(0.13f, 0.25f), f(0.12f)), f(0.08f));
  Sticker(canvas, f, palm, Rounded(f, pad));
  // Each row holds x, y and a tilt. The right pair mirrors the left with the signs of x and tilt
  // flipped, so edit them in pairs to keep the paw even.
  const float toes[][3] = {{-0.31f, -0.08f, -0.45f},
                           {-0.11f, -0.27f, -0.15f},
                           {0.11f, -0.27f, 0.15f},
                           {0.31f, -0.08f, 0.45f}};
  for (const auto& t : toes) {
    Sticker(canvas, f,
            Tilted(Shapes::Ellipse(f(t[0], t[1]), f(0.09f), f(0.12f)), t[2], f(t[0], t[1])),
            Rounded(f, pad));
  }
  Shine(canvas, Shapes::Ellipse(f(-0.06f, 0.08f), f(0.07f), f(0.04f)), 0.35f);
}

void Emblems::Gem(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink cyan = Ink::Hex(0x4FC9F0);
  const Shape gem = Shapes::Polygon(
      f.Points({{-0.42f, -0.12f}, {-0.23f, -0.33f}, {0.23f, -0.33f}, {0.42f, -0.12f}, {0, 0.4f}}));
  // Only the full gem gets an outline. The facets are plain fills on top of it, and they have to
  // share its corner points or the cyan beneath would show at the edges.
  Sticker(canvas, f, gem, cyan);
  canvas.Fill(Shapes::Polygon(
                  f.Points({{-0.42f, -0.12f}, {-0.23f, -0.33f}, {0.23f, -0.33f}, {0.42f, -0.12f}})),
              cyan.Lighter(0.35f));
  canvas.Fill(Shapes::Polygon(f.Points({{-0.14f, -0.12f}, {0.14f, -0.12f}, {0, 0.4f}})),
              cyan.Lighter(0.15f));
  canvas.Fill(Shapes::Polygon(f.Points({{0.14f, -0.12f}, {0.42f, -0.12f}, {0, 0.4f}})),
              cyan.Darker(0.18f));
  canvas.Fill(Shapes::Polygon(f.Points(
                  {{-0.23f, -0.33f}, {-0.08f, -0.33f}, {-0.14f, -0.12f}, {-0.42f, -0.12f}})),
              Look::kWhite.WithAlpha(0.45f));
  // The end points in the loop have already been through the frame, so the line width is converted
  // once here and passed on as it is.
  const float line = f(0.01f);
  for (const auto& [a, b] :
       {std::pair{f(-0.42f, -0.12f), f(0.42f, -0.12f)}, std::pair{f(-0.14f, -0.12f), f(0, 0.4f)},
        std::pair{f(0.14f, -0.12f), f(0, 0.4f)}, std::pair{f(-0.14f, -0.12f), f(-0.05f, -0.33f)},
        std::pair{f(0.14f, -0.12f), f(0.05f, -0.33f)}}) {
    canvas.Fill(Shapes::Capsule(a, b, line), Look::kWhite.WithAlpha(0.6f));
  }
  canvas.Fill(Shapes::Star(f(0.27f, -0.33f), f(0.1f), f(0.025f), 4, 0), Look::kWhite);
}

void Emblems::MahjongTile(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape front = Shapes::RoundedRect(f(-0.03f, -0.03f), {f(0.27f), f(0.37f)}, f(0.07f));
  Sticker(canvas, f, front.Moved({f(0.05f), f(0.05f)}), Ink::Hex(0x3FA06A));
  Sticker(canvas, f, front,
          Paint::Linear(f(0, -0.4f), f(0, 0.35f), Ink::Hex(0xFFFCF2), Ink::Hex(0xEFE3C8)));
  const Vec2 c = f(-0.03f, -0.03f);
  // Discs of falling size, each covering the middle of the one before: what remains is a green
  // band from 0.19 to 0.15, a cream one to 0.12 and the red field.
  canvas.Fill(Shapes::Circle(c, f(0.19f)), Ink::Hex(0x2F8A5A));
  canvas.Fill(Shapes::Circle(c, f(0.15f)), Ink::Hex(0xFFFCF2));
  canvas.Fill(Shapes::Circle(c, f(0.12f)), Ink::Hex(0xD9363E));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4.0f;
    canvas.Fill(Shapes::Circle(c + Vec2{std::cos(a), std::sin(a)} * f(0.08f), f(0.018f)),
                Ink::Hex(0xFFFCF2));
  }
  canvas.Fill(Shapes::Circle(c, f(0.04f)), Ink::Hex(0x2F5FB0));
}

void Emblems::Flower(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink pink = Ink::Hex(0xFF8FB8);
  for (int i = 0; i < 5; ++i) {
    // The start of -kPi / 2 puts the first petal straight up, and the turn of a + kPi / 2 is then
    // 0, which leaves its long axis pointing outward. The others follow 72 degrees apart, each
    // drawn after the one before.
    const float a = static_cast<float>(i) * 2.0f * kPi / 5.0f - kPi / 2;
    const Vec2 c = f(0.21f * std::cos(a), 0.21f * std::sin(a));
    const Shape petal = Tilted(Shapes::Ellipse(c, f(0.16f), f(0.21f)), a + kPi / 2, c);
    Sticker(canvas, f, petal,
            Paint::Radial(f(0, 0), f(0.45f), pink.Lighter(0.5f), pink.Darker(0.05f)));
  }
  // The petals reach inward to the middle, 0.21 out less a radius of 0.21, so this disc has to
  // follow them to cover where they cross.
  Sticker(canvas, f, Shapes::Circle(f(0, 0), f(0.13f)),
          Paint::Radial(f(-0.04f, -0.04f), f(0.16f), Ink::Hex(0xFFF09A), Ink::Hex(0xF2A93A)));
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * kPi / 3.0f;
    canvas.Fill(Shapes::Circle(f(0.065f * std::cos(a), 0.065f * std::sin(a)), f(0.018f)),
                Ink::Hex(0xC9782A));
  }
}

void Emblems::Crown(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Shape crown = Shapes::Polygon(f.Points({{-0.38f, 0.24f},
                                                {-0.44f, -0.18f},
                                                {-0.2f, 0.02f},
                                                {0, -0.3f},
                                                {0.2f, 0.02f},
                                                {0.44f, -0.18f},
                                                {0.38f, 0.24f}}))
                          .Grown(f(0.02f));
  Sticker(canvas, f, crown,
          Paint::Linear(f(0, -0.3f), f(0, 0.25f), Ink::Hex(0xFFE58A), Look::kGoldDeep));
  // The balls stand 0.02 or 0.03 above the three tips and hide them, so these points have to move
  // with the crown's.
  for (const auto& [x, y] :
       {std::pair{-0.44f, -0.2f}, std::pair{0.0f, -0.33f}, std::pair{0.44f, -0.2f}}) {
    Sticker(canvas, f, Shapes::Circle(f(x, y), f(0.055f)),
            Paint::Radial(f(x - 0.02f, y - 0.02f), f(0.07f), Look::kWhite, Ink::Hex(0xF2D6A8)));
  }
  // The band covers 0.205 to 0.355 and hides the crown's foot, which ends at 0.26 after growing.
  const Shape band = Shapes::RoundedRect(f(0, 0.28f), {f(0.41f), f(0.075f)}, f(0.03f));
  Sticker(canvas, f, band,
          Paint::Linear(f(0, 0.2f), f(0, 0.36f), Ink::Hex(0xFFD45A), Ink::Hex(0xB8760F)));
  Sticker(canvas, f, Shapes::Circle(f(0, 0.28f), f(0.05f)),
          Paint::Radial(f(-0.015f, 0.26f), f(0.06f), Ink::Hex(0xFF8A8A), Ink::Hex(0xC8102E)));
  for (float x : {-0.24f, 0.24f}) {
    Sticker(canvas, f, Shapes::RegularPolygon(f(x, 0.28f), f(0.045f), 4, 0),
            Paint::Radial(f(x, 0.26f), f(0.06f), Ink::Hex(0x9AD8FF), Ink::Hex(0x1F6FC8)));
  }
  Shine(
      canvas,
      Shapes::Polygon(f.Points({{-0.36f, 0.16f}, {-0.4f, -0.08f}, {-0.3f, 0.0f}, {-0.28f, 0.16f}})),
      0.4f);
}

void Emblems::WaterDrop(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  // The triangle's base is at y -0.02, inside the circle, whose half width there is about 0.24
  // against 0.2. Only the tip stands out, and the blend of 0.12 rounds the shoulders.
  const Shape drop =
      Shapes::Circle(f(0, 0.12f), f(0.28f))
          .SmoothUnion(Shapes::Polygon(f.Points({{0, -0.44f}, {0.2f, -0.02f}, {-0.2f, -0.02f}})),
                       f(0.12f));
  Sticker(
      canvas, f, drop,
      Paint::Radial(
          f(-0.08f, 0.0f), f(0.45f),
          {{0.0f, Ink::Hex(0xBDEBFF)}, {0.55f, Ink::Hex(0x4AB2F2)}, {1.0f, Ink::Hex(0x1F6FC8)}}));
  canvas.Fill(Shapes::Arc(f(0, 0.12f), f(0.19f), kPi * 0.62f, kPi * 1.05f, f(0.035f)),
              Look::kWhite.WithAlpha(0.75f));
  canvas.Fill(Shapes::Circle(f(-0.06f, -0.12f), f(0.035f)), Look::kWhite.WithAlpha(0.8f));
}

}  // namespace tritile::content
