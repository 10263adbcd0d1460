/*
 * Paints the parts the interface is built from, such as panels, buttons, bars, slots, badges and
 * coins, and lists them by key. Most painters derive a body from a shared shape helper and then
 * stack layers on it: shadow, darker base, lit face, shine. Raised parts cast a shadow outward and
 * sunken ones take an inner shadow instead. Measures are shares of the shorter side or of the
 * height, so a picture keeps its look at any resolution. Entries fixes colours and variants in
 * small lambdas where one painter serves several keys.
 */
#include "content/pictures/InterfacePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/pictures/CoinFace.h"
#include "content/pictures/IconShapes.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The unit for borders, corners and shadows, so that they do not get thicker when a picture is
// merely longer.
float Short(const Canvas& c) {
  return std::min(c.Width(), c.Height());
}

// A box inset from the picture's edges, leaving room below for the shadow.
Shape InsetBox(const Canvas& c, float side, float bottom, float radius) {
  // The side inset also serves as the top one. On a 200 by 100 canvas with 0.05, 0.16 and 0.32 the
  // box runs from y = 5 to 84, its centre is (100, 44.5), its half size (95, 39.5) and its corner
  // radius 32.
  const float s = Short(c);
  const float top = s * side;
  const float low = c.Height() - s * bottom;
  return Shapes::RoundedRect({c.Width() * 0.5f, (top + low) * 0.5f},
                             {c.Width() * 0.5f - s * side, (low - top) * 0.5f}, s * radius);
}

void Backdrop(Canvas& canvas) {
  canvas.FillAll(Look::kWhite);
}

void Panel(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape card = InsetBox(canvas, 0.03f, 0.05f, 0.08f);
  canvas.Shadow(card, {0, s * 0.018f}, s * 0.025f, Look::kShadow);
  canvas.Fill(card, Ink::Hex(0xE6B873));
  // The card shows around the inner sheet as a border 0.022 wide, and the pale line further down
  // runs along the middle of it at 0.011.
  const Shape inner = card.Grown(-s * 0.022f);
  canvas.Fill(inner,
              Paint::Linear({0, 0}, {0, canvas.Height()}, Ink::Hex(0xFFFBF0), Ink::Hex(0xFCEFD6)));
  canvas.InnerShadow(inner, {0, s * 0.012f}, s * 0.01f, Ink::Hex(0xC99A5A, 0.35f));
  canvas.Stroke(card.Grown(-s * 0.011f), s * 0.006f, Look::kWhite.WithAlpha(0.5f));
}

// A glossy rounded button: body over a darker base, shine on top.
void Button(Canvas& canvas, Ink colour, bool round) {
  const float s = Short(canvas);
  // How far the base shows below the face. The round face is raised by 0.6 of it so that
  // everything fits: its lower edge is at 0.888 of a square canvas and the base's at 0.958.
  const float depth = s * 0.07f;
  const Shape body =
      round ? Shapes::Circle({canvas.Centre().x, canvas.Centre().y - depth * 0.6f}, s * 0.43f)
            : InsetBox(canvas, 0.05f, 0.16f, 0.32f);
  canvas.Shadow(body, {0, depth + s * 0.02f}, s * 0.04f, Look::kShadow);
  // The dark rim is 0.025 wider than the face but moved by half the depth, so it shows at the
  // sides, while face and base cover it at the very top and bottom.
  canvas.Fill(body.Grown(s * 0.025f).Moved({0, depth * 0.5f}), colour.Darker(0.45f));
  canvas.Fill(body.Moved({0, depth}), colour.Darker(0.3f));
  // The gradient spans the face's own bounds, not the canvas, so both end colours land on the
  // face.
  canvas.Fill(body, Paint::Linear({0, body.Bounds().top}, {0, body.Bounds().bottom},
                                  colour.Lighter(0.25f), colour.Darker(0.05f)));
  Look::Gloss(canvas, body, 0.45f);
  canvas.Fill(
      Shapes::Circle({body.Bounds().left + s * 0.22f, body.Bounds().top + s * 0.17f}, s * 0.04f),
      Look::kWhite.WithAlpha(0.7f));
}

Shape Pill(const Canvas& c, float inset) {
  // A radius of half the height turns the ends into half circles. The inset is the same on each
  // side, so pills with different insets nest with an even rim. It must stay below half the
  // height.
  const float h = c.Height() * 0.5f - inset;
  return Shapes::RoundedRect(c.Centre(), {c.Width() * 0.5f - inset, h}, h);
}

void BarBack(Canvas& canvas) {
  const float h = canvas.Height();
  const Shape bar = Pill(canvas, h * 0.02f);
  canvas.Fill(bar, Ink::Hex(0x7A4E2C));
  // The well lies 0.13 of the height inside the edge against the rim's 0.02. Its inner shadow is
  // pushed down, which darkens the upper edge and makes the groove look sunk.
  const Shape well = Pill(canvas, h * 0.13f);
  canvas.Fill(well, Ink::Hex(0x4A2E1A));
  canvas.InnerShadow(well, {0, h * 0.15f}, h * 0.08f, Ink::Hex(0x000000, 0.45f));
}

void BarFill(Canvas& canvas, Ink colour) {
  const float h = canvas.Height();
  const Shape bar = Pill(canvas, 0.0f);
  canvas.Fill(
      bar,
      Paint::Linear({0, 0}, {0, h},
                    {{0.0f, colour.Lighter(0.35f)}, {0.55f, colour}, {1.0f, colour.Darker(0.2f)}}));
  // With its normal pointing down, the half-plane keeps what lies above 0.42 of the height, so the
  // shine is a band from 0.16 to 0.42.
  canvas.Fill(Pill(canvas, h * 0.16f).Intersect(Shapes::HalfPlane({0, h * 0.42f}, {0, 1})),
              Look::kWhite.WithAlpha(0.5f));
  // The offset is negative here, so the darkening gathers along the lower edge and the bar looks
  // round, not hollow.
  canvas.InnerShadow(bar, {0, -h * 0.12f}, h * 0.06f, colour.Darker(0.4f).WithAlpha(0.5f));
}

Shape StarShape(const Canvas& c) {
  const float s = Short(c);
  // A star with one point up reaches 0.43 above its centre but only about 0.35 below it, so the
  // centre is moved down a little to balance it.
  return Shapes::Star({c.Centre().x, c.Centre().y + s * 0.03f}, s * 0.43f, s * 0.2f, 5, 0)
      .Grown(s * 0.03f);
}

void Star(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape star = StarShape(canvas).Grown(-s * 0.03f);
  canvas.Shadow(star, {0, s * 0.05f}, s * 0.03f, Look::kShadow);
  canvas.Fill(star.Grown(s * 0.035f), Ink::Hex(0xC46A10));
  canvas.Fill(
      star,
      Paint::Radial(
          {canvas.Centre().x - s * 0.08f, canvas.Centre().y - s * 0.12f}, s * 0.5f,
          {{0.0f, Ink::Hex(0xFFF6B0)}, {0.45f, Ink::Hex(0xFFD23A)}, {1.0f, Ink::Hex(0xF29A1A)}}));
  // The upper half of each arm lit, the lower half in shade, like a faceted medal.
  const Vec2 c{canvas.Centre().x, canvas.Centre().y + s * 0.03f};
  // For i = 0 the tip lies at -90 degrees, straight up, and the valley at -54, so the triangle is
  // the right half of the top arm. The others follow in steps of 72 degrees, and each arm gets one
  // darker half.
  for (int i = 0; i < 5; ++i) {
    const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
    const Vec2 tip = c + Vec2{std::cos(a), std::sin(a)} * s * 0.4f;
    const float b = a + kPi / 5;
    const Vec2 valley = c + Vec2{std::cos(b), std::sin(b)} * s * 0.18f;
    canvas.Fill(Shapes::Polygon({c, tip, valley}).Intersect(star), Ink::Hex(0xE0800A, 0.25f));
  }
  canvas.Fill(Shapes::Ellipse({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.06f, s * 0.1f)
                  .Rotated(0.5f, {c.x - s * 0.1f, c.y - s * 0.1f}),
              Look::kWhite.WithAlpha(0.7f));
}

void StarEmpty(Canvas& canvas) {
  const float s = Short(canvas);
  // Same outline as the full star, step for step, so the two line up when one replaces the other;
  // change them together.
  const Shape star = StarShape(canvas).Grown(-s * 0.03f);
  canvas.Fill(star.Grown(s * 0.035f), Ink::Hex(0x7A5A48, 0.85f));
  canvas.Fill(star,
              Paint::Linear({0, 0}, {0, canvas.Height()}, Ink::Hex(0xB8A594), Ink::Hex(0x8E7A6A)));
  canvas.InnerShadow(star, {0, s * 0.05f}, s * 0.03f, Ink::Hex(0x3A2A20, 0.5f));
}

// Shared by the open slot and the veil of the locked one, so that both keep the same edges.
Shape SlotShape(const Canvas& c) {
  const float s = Short(c);
  return Shapes::RoundedRect(
      c.Centre(), {c.Width() * 0.5f - s * 0.04f, c.Height() * 0.5f - s * 0.04f}, s * 0.18f);
}

void Slot(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape well = SlotShape(canvas);
  // The pale copy goes first and peeks out by 0.015 below the well as a lit lower lip. The well
  // itself is half transparent and lets the background tint it.
  canvas.Fill(well.Moved({0, s * 0.015f}), Look::kWhite.WithAlpha(0.35f));
  canvas.Fill(well, Ink::Hex(0x9A6A40, 0.55f));
  canvas.InnerShadow(well, {0, s * 0.07f}, s * 0.04f, Ink::Hex(0x3A2010, 0.55f));
}

void SlotLocked(Canvas& canvas) {
  // Starts from the open slot, so any change to Slot carries over; the veil dims it before the
  // padlock goes on top at full strength.
  Slot(canvas);
  const float s = Short(canvas);
  canvas.Fill(SlotShape(canvas).Grown(-s * 0.02f), Ink::Hex(0x4A3020, 0.3f));
  IconShapes::Padlock(canvas, canvas.Centre(), s * 0.55f);
}

void SlotBar(Canvas& canvas) {
  const float s = Short(canvas);
  const float h = canvas.Height();
  // The bottom inset of 0.1 leaves room for the darker copy, which reaches 0.05 lower and gives
  // the board its thickness.
  const Shape bar = InsetBox(canvas, 0.04f, 0.1f, 0.28f);
  canvas.Shadow(bar, {0, s * 0.05f}, s * 0.05f, Look::kShadow);
  canvas.Fill(bar.Moved({0, s * 0.05f}), Ink::Hex(0x8A5530));
  canvas.Fill(bar, Paint::Linear({0, 0}, {0, h}, Ink::Hex(0xF2C892), Ink::Hex(0xD49A5E)));
  // Soft wood grain: long pale streaks.
  for (int i = 0; i < 4; ++i) {
    // Streaks lie at 0.25, 0.39, 0.53 and 0.67 of the height. Their starts step through 0.08, 0.21
    // and 0.34 of the width and then repeat, so the ends do not line up. Clipping to a shrunken
    // bar keeps them off the rim.
    const float y = h * (0.25f + 0.14f * static_cast<float>(i));
    const float x0 = canvas.Width() * (0.08f + 0.13f * static_cast<float>(i % 3));
    canvas.Fill(bar.Grown(-s * 0.06f)
                    .Intersect(Shapes::Capsule(
                        {x0, y}, {x0 + canvas.Width() * 0.55f, y + s * 0.01f}, s * 0.012f)),
                Ink::Hex(0xFFE4B8, 0.45f));
  }
  // An inner shadow in white works as a light: pushed down, it brightens the board's upper edge.
  canvas.InnerShadow(bar, {0, s * 0.05f}, s * 0.03f, Look::kWhite.WithAlpha(0.55f));
  canvas.Stroke(bar.Grown(-s * 0.02f), s * 0.012f, Ink::Hex(0xB07842, 0.6f));
}

void Badge(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape dot = Shapes::Circle({canvas.Centre().x, canvas.Centre().y - s * 0.02f}, s * 0.42f);
  canvas.Shadow(dot, {0, s * 0.04f}, s * 0.04f, Look::kShadow);
  canvas.Fill(dot, Look::kWhite);
  // The red disc is 0.07 smaller than the white one beneath, which leaves a white ring of that
  // width.
  const Shape inner = dot.Grown(-s * 0.07f);
  canvas.Fill(inner,
              Paint::Linear({0, 0}, {0, canvas.Height()}, Ink::Hex(0xFF7366), Ink::Hex(0xE02A2A)));
  Look::Gloss(canvas, inner, 0.4f);
}

// The stock badge for a white number: the same round badge in a deeper
// red, so that small digits stand out from it.
void CountBadge(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape dot = Shapes::Circle({canvas.Centre().x, canvas.Centre().y - s * 0.02f}, s * 0.42f);
  canvas.Shadow(dot, {0, s * 0.04f}, s * 0.04f, Look::kShadow);
  canvas.Fill(dot, Look::kWhite);
  // No gloss follows here, as it does on Badge, so no pale sheen lies behind the white digits.
  canvas.Fill(dot.Grown(-s * 0.07f),
              Paint::Linear({0, 0}, {0, canvas.Height()}, Ink::Hex(0xB8231E), Ink::Hex(0x8E1414)));
}

// A dark plate under a light caption or counter, so that it reads on any
// sky, sun or meadow behind it.
void Plate(Canvas& canvas) {
  const float h = canvas.Height();
  const Shape plate = Pill(canvas, h * 0.06f);
  canvas.Shadow(plate, {0, h * 0.04f}, h * 0.04f, Look::kShadow);
  canvas.Fill(plate, Ink::Hex(0x3E2616, 0.92f));
  // The line runs 0.03 of the height inside the plate, which keeps the pale rim on the dark fill
  // and off the background.
  canvas.Stroke(plate.Grown(-h * 0.03f), h * 0.04f, Ink::Hex(0xFFE4B8, 0.6f));
}

// A cream tag under a dark price, like the panels' labels.
void PriceTag(Canvas& canvas) {
  const float h = canvas.Height();
  const Shape tag = Pill(canvas, h * 0.06f);
  canvas.Shadow(tag, {0, h * 0.05f}, h * 0.05f, Look::kShadow);
  canvas.Fill(tag, Ink::Hex(0xB07842));
  // Insets of 0.14 and 0.06 leave a brown border of 0.08 of the height around the cream.
  canvas.Fill(Pill(canvas, h * 0.14f),
              Paint::Linear({0, 0}, {0, h}, Ink::Hex(0xFFFBF0), Ink::Hex(0xFCEBCC)));
}

void SliderBack(Canvas& canvas) {
  const float h = canvas.Height();
  const Shape bar = Pill(canvas, h * 0.1f);
  // The pale copy slips out below the groove as a lit edge; the inset of 0.1 leaves it room to
  // move down by 0.05.
  canvas.Fill(bar.Moved({0, h * 0.05f}), Look::kWhite.WithAlpha(0.5f));
  canvas.Fill(bar, Ink::Hex(0xC9A27A));
  canvas.InnerShadow(bar, {0, h * 0.15f}, h * 0.1f, Ink::Hex(0x5A3A20, 0.5f));
}

void SliderKnob(Canvas& canvas) {
  const float s = Short(canvas);
  // The knob is raised to fit what hangs below it: on a square canvas the face ends at 0.87 and
  // the darker base at 0.92, and the rest is left for the shadow.
  const Shape knob = Shapes::Circle({canvas.Centre().x, canvas.Centre().y - s * 0.03f}, s * 0.4f);
  canvas.Shadow(knob, {0, s * 0.06f}, s * 0.04f, Look::kShadow);
  canvas.Fill(knob.Moved({0, s * 0.05f}), Ink::Hex(0xC98A3A));
  canvas.Fill(knob, Paint::Linear({0, 0}, {0, canvas.Height()}, Look::kWhite, Ink::Hex(0xFFE7B8)));
  // Shrinking the knob by 0.18 leaves an orange core of radius 0.22 inside the pale ring.
  canvas.Fill(knob.Grown(-s * 0.18f),
              Paint::Radial(canvas.Centre(), s * 0.3f, Ink::Hex(0xFFB84A), Ink::Hex(0xF08A1A)));
  Look::Gloss(canvas, knob, 0.35f);
}

void Lock(Canvas& canvas) {
  IconShapes::Padlock(canvas, canvas.Centre(), Short(canvas) * 0.95f);
}

}  // namespace

// The last argument of Button picks the shape, a circle for true and a rounded box for false.
// BarFill serves both the progress bar and the slider, in different colours.
std::vector<PictureEntry> InterfacePictures::Entries() {
  return {
      {"ui/backdrop", Backdrop},
      {"ui/panel", Panel},
      {"ui/button", [](Canvas& c) { Button(c, Ink::Hex(0xFFA63A), false); }},
      {"ui/buttonGreen", [](Canvas& c) { Button(c, Ink::Hex(0x6DCB4A), false); }},
      // The start button of a hard and of a super hard level.
      {"ui/buttonRed", [](Canvas& c) { Button(c, Ink::Hex(0xC8362C), false); }},
      {"ui/buttonPurple", [](Canvas& c) { Button(c, Ink::Hex(0x7A45C8), false); }},
      {"ui/buttonRound", [](Canvas& c) { Button(c, Ink::Hex(0x52A8F0), true); }},
      {"ui/buttonSmall", [](Canvas& c) { Button(c, Ink::Hex(0x9A86E8), false); }},
      {"ui/barBack", BarBack},
      {"ui/barFill", [](Canvas& c) { BarFill(c, Ink::Hex(0x7ED64A)); }},
      {"ui/star", Star},
      {"ui/starEmpty", StarEmpty},
      {"ui/slot", Slot},
      {"ui/slotLocked", SlotLocked},
      {"ui/slotBar", SlotBar},
      {"ui/coin", [](Canvas& c) { CoinFace::Paint(c, CoinFace::Mark::Star); }},
      {"ui/pawCoin", [](Canvas& c) { CoinFace::Paint(c, CoinFace::Mark::Paw); }},
      {"ui/lock", Lock},
      {"ui/badge", Badge},
      {"ui/countBadge", CountBadge},
      {"ui/plate", Plate},
      {"ui/priceTag", PriceTag},
      {"ui/sliderBack", SliderBack},
      {"ui/sliderFill", [](Canvas& c) { BarFill(c, Ink::Hex(0xFFA63A)); }},
      {"ui/sliderKnob", SliderKnob},
  };
}

}  // namespace tritile::content
