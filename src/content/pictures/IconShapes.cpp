/*
 * Draws the interface symbols at any centre and size, so that other painters can use them alone or
 * as part of a larger picture. Each symbol sets up a frame, builds its shapes in fractions of it
 * and paints them from back to front. Most parts get shadow and outline from Sticker, while the
 * two button symbols stand on a Disc and add a plain white mark. Parts meant to look like one
 * piece are joined before painting, since each Sticker call draws an outline of its own.
 */
#include "content/pictures/IconShapes.h"

#include <cmath>
#include <numbers>

#include "content/pictures/EmblemFrame.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutline = 0.035f;

void Sticker(Canvas& canvas, const EmblemFrame& f, const Shape& shape, const Paint& paint) {
  // Grown by the outline's width, so that the shadow falls from the outline's edge and not from
  // the body hidden inside it.
  canvas.Shadow(shape.Grown(f(kOutline)), {0, f(0.03f)}, f(0.02f), Look::kShadow);
  Look::Outlined(canvas, shape, paint, f(kOutline));
}

Paint Lit(const Shape& shape, Ink colour) {
  return Look::TopLit(shape, colour, 0.3f, 0.1f);
}

// An arrow head: a triangle with its tip at `tip`, pointing along `direction`.
Shape Head(Vec2 tip, Vec2 direction, float length, float width) {
  // The direction may have any length except zero, which would divide by zero. Width is half the
  // base: a tip at (0.44, 0.2) pointing right with length 0.24 and width 0.17 has its other
  // corners at x = 0.2, y = 0.37 and 0.03.
  const Vec2 d = direction / direction.Length();
  const Vec2 n{-d.y, d.x};
  const Vec2 base = tip - d * length;
  return Shapes::Polygon({tip, base + n * width, base - n * width});
}

// A round badge behind a symbol, for the icons that are buttons themselves.
void Disc(Canvas& canvas, const EmblemFrame& f, Ink colour) {
  // Raising the disc by 0.02 makes room for the darker copy 0.04 below it: together they reach
  // from -0.46 to 0.46 and fill the frame evenly.
  const Shape disc = Shapes::Circle(f(0, -0.02f), f(0.44f));
  canvas.Shadow(disc, {0, f(0.05f)}, f(0.03f), Look::kShadow);
  canvas.Fill(disc.Moved({0, f(0.04f)}), colour.Darker(0.35f));
  canvas.Fill(disc, Lit(disc, colour));
  canvas.Stroke(disc, f(0.02f), colour.Darker(0.3f));
  Look::Gloss(canvas, disc, 0.35f);
}

}  // namespace

void IconShapes::Padlock(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  // From pi to 2 pi the arc is the upper half circle. The legs go on from its ends at x = -0.19
  // and 0.19 down to 0.05, where the body, starting at -0.07, is painted over them.
  const Shape shackle = Shapes::Arc(f(0, -0.1f), f(0.19f), kPi, 2 * kPi, f(0.055f))
                            .Union(Shapes::Capsule(f(-0.19f, -0.1f), f(-0.19f, 0.05f), f(0.055f)))
                            .Union(Shapes::Capsule(f(0.19f, -0.1f), f(0.19f, 0.05f), f(0.055f)));
  Sticker(canvas, f, shackle,
          Paint::Linear(f(-0.25f, 0), f(0.25f, 0), Ink::Hex(0xE4E8EE), Ink::Hex(0x9AA2B0)));
  const Shape body = Shapes::RoundedRect(f(0, 0.17f), {f(0.3f), f(0.24f)}, f(0.08f));
  Sticker(canvas, f, body, Lit(body, Ink::Hex(0xF5B93A)));
  // The slit starts at 0.13, inside the circle that reaches down to 0.18, so the two merge into
  // one keyhole.
  const Shape hole =
      Shapes::Circle(f(0, 0.12f), f(0.06f))
          .Union(Shapes::Polygon(
              f.Points({{-0.035f, 0.13f}, {0.035f, 0.13f}, {0.05f, 0.28f}, {-0.05f, 0.28f}})));
  canvas.Fill(hole, Ink::Hex(0x6A3E10));
  Look::Gloss(canvas, body, 0.3f);
}

void IconShapes::UndoArrow(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const float start = kPi * 1.05f;
  const Vec2 c = f(0.04f, 0.06f);
  const float r = f(0.25f);
  // The arc's starting point, where the head is fixed; it is worked out from the same angle and
  // radius so that the two stay together.
  const Vec2 from = c + Vec2{std::cos(start), std::sin(start)} * r;
  // The head points along the circle's tangent at the start, here almost straight down. Its tip is
  // 0.26 below that point and its length is 0.28, so its base reaches back over the end of the arc
  // and leaves no gap.
  const Shape arrow = Shapes::Arc(c, r, start, kPi * 0.4f, f(0.075f))
                          .Union(Head(from + Vec2{0, f(0.26f)}, {std::sin(start), -std::cos(start)},
                                      f(0.28f), f(0.19f)));
  Sticker(canvas, f, arrow, Lit(arrow, Ink::Hex(0xFF9A3C)));
}

void IconShapes::Magnifier(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  // The handle goes first. Its upper end lies about 0.297 from the lens centre, just inside the
  // gold disc of radius 0.3 that then covers it.
  Sticker(canvas, f, Shapes::Capsule(f(0.13f, 0.13f), f(0.36f, 0.36f), f(0.075f)),
          Ink::Hex(0xA0623A));
  const Vec2 c = f(-0.08f, -0.08f);
  Sticker(canvas, f, Shapes::Circle(c, f(0.3f)), Ink::Hex(0xF5B93A));
  // Glass of radius 0.22 on a gold disc of 0.3 leaves a rim of 0.08, so no separate ring is
  // needed.
  const Shape glass = Shapes::Circle(c, f(0.22f));
  canvas.Fill(glass, Paint::Linear(f(-0.3f, -0.3f), f(0.15f, 0.15f), Ink::Hex(0xE8F8FF),
                                   Ink::Hex(0x8FCBEF)));
  canvas.Fill(Shapes::Arc(c, f(0.15f), kPi * 1.05f, kPi * 1.45f, f(0.035f)), Look::kWhite);
  canvas.Fill(Shapes::Star(c + Vec2{f(0.07f), f(0.05f)}, f(0.09f), f(0.025f), 4, 0),
              Look::kWhite.WithAlpha(0.9f));
}

void IconShapes::ShuffleArrows(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const float w = f(0.07f);
  // The line ends at x = 0.22 and the head's base lies at 0.44 - 0.24 = 0.2, so they overlap and
  // share one outline. The other arrow is the same with y mirrored.
  const Shape down =
      Shapes::Polyline(f.Points({{-0.4f, -0.2f}, {-0.2f, -0.2f}, {0.12f, 0.2f}, {0.22f, 0.2f}}), w)
          .Union(Head(f(0.44f, 0.2f), {1, 0}, f(0.24f), f(0.17f)));
  const Shape up =
      Shapes::Polyline(f.Points({{-0.4f, 0.2f}, {-0.2f, 0.2f}, {0.12f, -0.2f}, {0.22f, -0.2f}}), w)
          .Union(Head(f(0.44f, -0.2f), {1, 0}, f(0.24f), f(0.17f)));
  Sticker(canvas, f, down, Lit(down, Ink::Hex(0x4FC0E8)));
  // The second arrow crosses over the first with a little gap of outline.
  Sticker(canvas, f, up, Lit(up, Ink::Hex(0xA884F0)));
}

void IconShapes::Piggy(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  const Ink pink = Ink::Hex(0xFF9EBB);
  // Legs and tail come before the body so that it hides where they join; the legs start at y =
  // 0.2, while the body reaches down to 0.33.
  const Shape legs = Shapes::RoundedRect(f(-0.2f, 0.3f), {f(0.07f), f(0.1f)}, f(0.04f))
                         .Union(Shapes::RoundedRect(f(0.17f, 0.3f), {f(0.07f), f(0.1f)}, f(0.04f)));
  Sticker(canvas, f, legs, pink.Darker(0.12f));
  Sticker(canvas, f, Shapes::Arc(f(-0.43f, 0.0f), f(0.05f), kPi * 0.2f, kPi * 1.7f, f(0.018f)),
          pink.Darker(0.1f));
  // The smooth union melts the ear into the head over 0.05, where a plain union would leave a
  // sharp crease.
  const Shape body =
      Shapes::Ellipse(f(-0.02f, 0.04f), f(0.39f), f(0.29f))
          .SmoothUnion(Shapes::Polygon(f.Points({{0.08f, -0.2f}, {0.2f, -0.42f}, {0.28f, -0.16f}})),
                       f(0.05f));
  Sticker(canvas, f, body,
          Paint::Radial(f(-0.1f, -0.1f), f(0.5f), pink.Lighter(0.35f), pink.Darker(0.08f)));
  // The body ends at x = 0.37, so a snout centred at 0.36 sticks out by about half its width.
  const Shape snout = Shapes::Ellipse(f(0.36f, 0.06f), f(0.08f), f(0.11f));
  Sticker(canvas, f, snout, pink.Darker(0.08f));
  canvas.Fill(Shapes::Ellipse(f(0.35f, 0.02f), f(0.018f), f(0.03f)), Look::kInk);
  canvas.Fill(Shapes::Ellipse(f(0.35f, 0.1f), f(0.018f), f(0.03f)), Look::kInk);
  canvas.Fill(Shapes::Circle(f(0.17f, -0.05f), f(0.035f)), Look::kInk);
  canvas.Fill(Shapes::Capsule(f(-0.15f, -0.2f), f(0.02f, -0.22f), f(0.025f)), Ink::Hex(0x8A3A55));
  canvas.Fill(Shapes::Ellipse(f(-0.16f, -0.08f), f(0.12f), f(0.06f)), Look::kWhite.WithAlpha(0.4f));
}

void IconShapes::Gear(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  Shape gear = Shapes::Circle(f(0, 0), f(0.3f));
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    // Tooth centres lie on a circle of 0.34: for i = 2 the angle is 90 degrees and the centre is
    // (0, 0.34). Turned by the same angle, a tooth reaches from 0.24 to 0.44 along its spoke and
    // so overlaps the disc of 0.3.
    const Vec2 at = f(0.34f * std::cos(a), 0.34f * std::sin(a));
    gear = gear.Union(Shapes::RoundedRect(at, {f(0.1f), f(0.08f)}, f(0.03f)).Rotated(a, at));
  }
  // The hole is cut out of the shape, not painted on, so whatever lies behind the gear shows
  // through it.
  gear = gear.Subtract(Shapes::Circle(f(0, 0), f(0.12f)));
  Sticker(canvas, f, gear,
          Paint::Linear(f(0, -0.45f), f(0, 0.45f), Ink::Hex(0xC8D4E4), Ink::Hex(0x7A8AA4)));
  canvas.Fill(Shapes::Circle(f(0, 0), f(0.12f)).Outline(f(0.03f)), Ink::Hex(0x5A6A84));
}

void IconShapes::House(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  // Chimney, walls, then roof: the roof comes last because it covers the chimney's foot and the
  // top of the walls at y = -0.08.
  Sticker(canvas, f, Shapes::RoundedRect(f(0.24f, -0.26f), {f(0.05f), f(0.1f)}, f(0.01f)),
          Ink::Hex(0xB0583A));
  const Shape walls = Shapes::RoundedRect(f(0, 0.17f), {f(0.31f), f(0.25f)}, f(0.04f));
  Sticker(canvas, f, walls, Lit(walls, Ink::Hex(0xFFF1D6)));
  // The door's lower edge at 0.26 + 0.16 = 0.42 is level with the foot of the walls.
  const Shape door = Shapes::RoundedRect(f(0, 0.26f), {f(0.09f), f(0.16f)}, f(0.06f));
  canvas.Fill(door, Ink::Hex(0xB9753E));
  canvas.Fill(Shapes::Circle(f(0.04f, 0.27f), f(0.018f)), Ink::Hex(0xFFE08A));
  const Shape roof =
      Shapes::Polygon(f.Points({{-0.46f, 0.0f}, {0, -0.4f}, {0.46f, 0.0f}})).Grown(f(0.04f));
  Sticker(canvas, f, roof, Lit(roof, Ink::Hex(0xF05A4A)));
}

void IconShapes::Cross(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  Disc(canvas, f, Ink::Hex(0xF0574A));
  const float d = 0.17f;
  // The shift of -0.02 follows the disc's raised centre; without it the cross would sit too low.
  const Shape x = Shapes::Capsule(f(-d, -d - 0.02f), f(d, d - 0.02f), f(0.065f))
                      .Union(Shapes::Capsule(f(-d, d - 0.02f), f(d, -d - 0.02f), f(0.065f)));
  canvas.Fill(x.Moved({0, f(0.025f)}), Ink::Hex(0xA02A24));
  canvas.Fill(x, Look::kWhite);
}

void IconShapes::Plus(Canvas& canvas, Vec2 centre, float size) {
  const EmblemFrame f{centre, size};
  Disc(canvas, f, Ink::Hex(0x6DCB4A));
  // Both bars reach 0.2 from (0, -0.02), the centre of the disc.
  const Shape plus = Shapes::Capsule(f(-0.2f, -0.02f), f(0.2f, -0.02f), f(0.07f))
                         .Union(Shapes::Capsule(f(0, -0.22f), f(0, 0.18f), f(0.07f)));
  canvas.Fill(plus.Moved({0, f(0.025f)}), Ink::Hex(0x3A8A2A));
  canvas.Fill(plus, Look::kWhite);
}

}  // namespace tritile::content
