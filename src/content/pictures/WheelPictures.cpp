/*
 * Paints three pictures, sized from the canvas they are given, and hands them out as named
 * painters. Sector edges come from WheelSectors in degrees and go through At, which turns them
 * into canvas points, so a change to that table moves the paint with it. Disc works from back to
 * front, since later fills cover earlier ones: rim, sectors, spokes, star, bulbs, hub. Icon reuses
 * Disc in its small form and lays the pointer's shape over it.
 */
#include "content/pictures/WheelPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"
#include "wheel/WheelSectors.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Ink H(std::uint32_t rgb, float a = 1.0f) { return Ink::Hex(rgb, a); }

// Sizes scale with the shorter side, so the disc stays round and inside a canvas that is not
// square.
float Side(const Canvas& c) { return std::min(c.Width(), c.Height()); }

// The sector table measures clockwise from the top in degrees; pictures
// measure clockwise from the right in radians.
float PictureAngle(float degreesFromTop) { return (degreesFromTop - 90.0f) * kPi / 180.0f; }

// Canvas y grows downward: 0 degrees becomes -90, whose sine is -1, so the point lands straight
// above `o`; 90 degrees lands to its right.
Vec2 At(Vec2 o, float radius, float degreesFromTop) {
  const float a = PictureAngle(degreesFromTop);
  return {o.x + std::cos(a) * radius, o.y + std::sin(a) * radius};
}

// A slice of the disc from `from` to `to` degrees, a little beyond the
// radius so the caller's circle cuts the rim clean.
Shape Wedge(Vec2 o, float radius, float from, float to) {
  std::vector<Vec2> points{o};
  constexpr int kSteps = 24;
  for (int i = 0; i <= kSteps; ++i) {
    // The straight edge between two points dips inward at its middle. For a 60 degree slice a step
    // is 2.5 degrees and the dip still leaves almost 1.1 radii, so the circle alone shapes the
    // rim.
    points.push_back(At(o, radius * 1.1f, from + (to - from) * static_cast<float>(i) / kSteps));
  }
  return Shapes::Polygon(points).Intersect(Shapes::Circle(o, radius));
}

// The slots take turns of three colours; the jackpot mark is red.
constexpr std::array<std::uint32_t, 3> kSlotColours{0xFFD66B, 0x7CC8F2, 0xF59BC2};
constexpr std::uint32_t kJackpotColour = 0xE2483A;

// `small` trades detail for weight: a wider gold band (0.08 of the side instead of 0.055), thicker
// spokes, a larger hub and no bulbs.
void Disc(Canvas& c, bool small) {
  const float s = Side(c);
  const Vec2 o = c.Centre();
  const float outer = s * 0.47f;
  const float face = s * (small ? 0.39f : 0.415f);
  const Shape rim = Shapes::Circle(o, outer);
  c.Shadow(rim, {0, s * 0.015f}, s * 0.015f, Look::kShadow);
  c.Fill(rim, Paint::Radial(o, outer, H(0xFFE9A0), Look::kGoldDeep));
  c.Stroke(rim, s * 0.012f, Look::kInk);

  // The jackpot straddles the top, half on each side, and the slots follow clockwise from its
  // right edge. The jackpot and all slots must add up to 360 degrees, or the face shows a gap or
  // an overlap.
  const float halfJackpot = WheelSectors::kJackpotDegrees / 2;
  const Shape jackpot = Wedge(o, face, -halfJackpot, halfJackpot);
  c.Fill(jackpot, Paint::Radial(o, face, H(kJackpotColour).Lighter(0.25f), H(kJackpotColour)));
  for (int i = 0; i < WheelSectors::kSlotCount; ++i) {
    const float from = halfJackpot + WheelSectors::kSlotDegrees * static_cast<float>(i);
    // Six slots run through the colours as 0, 1, 2, 0, 1, 2, so no two neighbours match; the
    // jackpot parts the last slot from the first.
    const Ink ink = H(kSlotColours[static_cast<std::size_t>(i % 3)]);
    c.Fill(Wedge(o, face, from, from + WheelSectors::kSlotDegrees), Paint::Radial(o, face, ink.Lighter(0.45f), ink));
  }
  // White spokes between the sectors.
  const float spoke = s * (small ? 0.012f : 0.006f);
  c.Fill(Shapes::Capsule(o, At(o, face, -halfJackpot), spoke), Look::kWhite);
  for (int i = 0; i < WheelSectors::kSlotCount; ++i) {
    const float at = halfJackpot + WheelSectors::kSlotDegrees * static_cast<float>(i + 1);
    c.Fill(Shapes::Capsule(o, At(o, face, at), spoke), Look::kWhite);
  }
  c.Stroke(Shapes::Circle(o, face), s * 0.008f, Look::kInk);

  // The jackpot's star, bright on the red.
  const Vec2 starAt = At(o, face * 0.62f, WheelSectors::kJackpotCentre);
  const Shape star = Shapes::Star(starAt, face * 0.22f, face * 0.1f, 5, -kPi / 2);
  c.Shadow(star, {0, s * 0.006f}, s * 0.008f, Look::kShadow);
  Look::Outlined(c, star, Paint::Radial(starAt, face * 0.22f, H(0xFFF6C0), H(0xF2B020)), s * 0.008f);

  // Bulbs around the rim.
  if (!small) {
    // Midway between face and rim, at 0.4425 of the side; a bulb of radius 0.016 then fits inside
    // the band from 0.415 to 0.47.
    const float ring = (outer + face) / 2;
    for (int i = 0; i < 24; ++i) {
      // 24 bulbs at 15 degrees close the circle, and the half step of 7.5 leaves the top point
      // between two bulbs. The even count keeps the two glows alternating where the ring meets
      // itself.
      const Vec2 bulb = At(o, ring, static_cast<float>(i) * 15.0f + 7.5f);
      const Ink glow = i % 2 == 0 ? H(0xFFFDE8) : H(0xFFF0A0);
      c.FillSoft(Shapes::Circle(bulb, s * 0.016f), glow, s * 0.006f);
    }
  }
  // The hub.
  const Shape hub = Shapes::Circle(o, s * (small ? 0.09f : 0.07f));
  c.Shadow(hub, {0, s * 0.006f}, s * 0.01f, Look::kShadow);
  c.Fill(hub, Paint::Radial(o, s * 0.07f, H(0xFFF1B0), Look::kGoldDeep));
  c.Stroke(hub, s * 0.008f, Look::kInk);
}

// A red drop pointing down, standing above the disc.
Shape PointerShape(Vec2 top, float w, float h) {
  // The tip's upper corners sit 0.15w below the head's centre, where the circle is about 0.477w
  // wide to each side. At 0.47w they stay hidden inside it, so the outline has no notch. `h` must
  // exceed `w` for the tip to show below the head.
  const Shape head = Shapes::Circle({top.x, top.y + w * 0.5f}, w * 0.5f);
  const Shape tip = Shapes::Polygon({{top.x - w * 0.47f, top.y + w * 0.65f},
                                     {top.x + w * 0.47f, top.y + w * 0.65f},
                                     {top.x, top.y + h}});
  return head.Union(tip);
}

void Pointer(Canvas& c) {
  const float s = Side(c);
  const float w = c.Width() * 0.86f;
  const float h = c.Height() * 0.94f;
  const Vec2 top{c.Width() * 0.5f, c.Height() * 0.03f};
  const Shape pointer = PointerShape(top, w, h);
  c.Shadow(pointer, {0, s * 0.04f}, s * 0.04f, Look::kShadow);
  Look::Outlined(c, pointer, Look::TopLit(pointer, H(0xE8453A)), s * 0.06f);
  c.Fill(Shapes::Circle({top.x, top.y + w * 0.5f}, w * 0.18f), H(0xFFE9A0));
}

// The entrance: a small wheel with its pointer.
void Icon(Canvas& c) {
  Disc(c, true);
  const float s = Side(c);
  // Starts at the top of the centred square. The tip reaches 0.2 of the side down, across the rim
  // that ends at 0.11, and so points into the face.
  const Vec2 top{c.Width() * 0.5f, c.Height() * 0.5f - s * 0.5f};
  const Shape pointer = PointerShape(top, s * 0.16f, s * 0.2f);
  Look::Outlined(c, pointer, H(0xE8453A), s * 0.02f);
}

}  // namespace

std::vector<PictureEntry> WheelPictures::Entries() {
  return {{"wheel/disc", [](Canvas& c) { Disc(c, false); }}, {"wheel/pointer", Pointer}, {"wheel/icon", Icon}};
}

}  // namespace tritile::content
