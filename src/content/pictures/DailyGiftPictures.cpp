/*
 * Paints the daily calendar's pictures and lists each painter under its id for Entries to hand
 * out. The painters keep no state: each one reads the canvas size, takes its line and corner
 * widths as fractions of the shorter side, and lays its layers back to front, so the order of the
 * calls decides what covers what. DayCard and TodayFrame describe the same rounded card
 * separately, and they line up only while those numbers agree.
 */
#include "content/pictures/DailyGiftPictures.h"

#include <algorithm>

#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

// The shorter side keeps a picture in proportion on an oblong canvas: at 200 by 100 this is 100,
// and the gift's box is 66 wide, not 132.
float Short(const Canvas& c) { return std::min(c.Width(), c.Height()); }

// A red box tied with a golden ribbon and a bow on its lid.
void Gift(Canvas& canvas) {
  const float s = Short(canvas);
  const Vec2 c = canvas.Centre();
  const Ink red = Ink::Hex(0xE8463C);
  const Ink gold = Ink::Hex(0xFFD24A);
  const Shape box = Shapes::RoundedRect({c.x, c.y + s * 0.16f}, {s * 0.33f, s * 0.25f}, s * 0.05f);
  const Shape lid = Shapes::RoundedRect({c.x, c.y - s * 0.12f}, {s * 0.39f, s * 0.09f}, s * 0.05f);
  // One shadow for box and lid together, laid before either, so that the lid casts none on the
  // box.
  canvas.Shadow(box.Union(lid), {0, s * 0.04f}, s * 0.04f, Look::kShadow);
  Look::Outlined(canvas, box, Look::TopLit(box, red.Darker(0.1f)), s * 0.025f);
  // The lid ends 0.03 s above the centre and the box starts 0.09 s above it, so the lid must come
  // second to hide the box's top edge.
  Look::Outlined(canvas, lid, Look::TopLit(lid, red), s * 0.025f);
  const Shape band = Shapes::RoundedRect({c.x, c.y + s * 0.06f}, {s * 0.07f, s * 0.36f}, s * 0.015f);
  canvas.Fill(band.Moved({0, 0}), Look::TopLit(band, gold));
  // The bow: two loops and a knot.
  const Shape left = Shapes::Ellipse({c.x - s * 0.13f, c.y - s * 0.27f}, s * 0.13f, s * 0.08f)
                         .Rotated(0.5f, {c.x - s * 0.13f, c.y - s * 0.27f});
  const Shape right = Shapes::Ellipse({c.x + s * 0.13f, c.y - s * 0.27f}, s * 0.13f, s * 0.08f)
                          .Rotated(-0.5f, {c.x + s * 0.13f, c.y - s * 0.27f});
  Look::Outlined(canvas, left, Look::TopLit(left, gold), s * 0.022f);
  Look::Outlined(canvas, right, Look::TopLit(right, gold), s * 0.022f);
  const Shape knot = Shapes::Circle({c.x, c.y - s * 0.24f}, s * 0.065f);
  Look::Outlined(canvas, knot, Look::TopLit(knot, gold.Darker(0.08f)), s * 0.022f);
  Look::Gloss(canvas, lid, 0.35f);
}

// A day of the calendar: a light card with a warm rim.
void DayCard(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape card = Shapes::RoundedRect(canvas.Centre(), {canvas.Width() * 0.46f, canvas.Height() * 0.46f},
                                         s * 0.12f);
  canvas.Shadow(card, {0, s * 0.03f}, s * 0.03f, Look::kShadow);
  canvas.Fill(card, Ink::Hex(0xE0A85E));
  // The rim is what stays uncovered of the darker card, 0.035 s on each side.
  const Shape inner = card.Grown(-s * 0.035f);
  canvas.Fill(inner, Paint::Linear({0, 0}, {0, canvas.Height()}, Ink::Hex(0xFFF6E2), Ink::Hex(0xF8E2BA)));
}

// The glow round the card of the day to collect now.
void TodayFrame(Canvas& canvas) {
  const float s = Short(canvas);
  const Shape card = Shapes::RoundedRect(canvas.Centre(), {canvas.Width() * 0.46f, canvas.Height() * 0.46f},
                                         s * 0.12f);
  // Glow first, then the green line, then a thinner white one along the same path, which leaves
  // green showing on both sides of it.
  canvas.FillSoft(card.Grown(s * 0.02f), Ink::Hex(0xFFE75A, 0.2f), s * 0.03f);
  canvas.Stroke(card, s * 0.05f, Ink::Hex(0x5FC83A));
  canvas.Stroke(card, s * 0.018f, Look::kWhite.WithAlpha(0.7f));
}

// A green tick on a round seal: the day's gift was taken.
void Check(Canvas& canvas) {
  const float s = Short(canvas);
  const Vec2 c = canvas.Centre();
  const Shape seal = Shapes::Circle(c, s * 0.42f);
  canvas.Shadow(seal, {0, s * 0.04f}, s * 0.04f, Look::kShadow);
  canvas.Fill(seal, Look::kWhite);
  const Shape inner = seal.Grown(-s * 0.06f);
  canvas.Fill(inner, Look::TopLit(inner, Ink::Hex(0x4FBF3A)));
  const Shape tick = Shapes::Polyline({{c.x - s * 0.19f, c.y + s * 0.01f}, {c.x - s * 0.05f, c.y + s * 0.15f},
                                       {c.x + s * 0.2f, c.y - s * 0.14f}},
                                      s * 0.06f);
  canvas.Fill(tick, Look::kWhite);
  Look::Gloss(canvas, inner, 0.3f);
}

}  // namespace

std::vector<PictureEntry> DailyGiftPictures::Entries() {
  return {
      {"daily/gift", Gift},
      {"daily/dayCard", DayCard},
      {"daily/today", TodayFrame},
      {"daily/check", Check},
  };
}

}  // namespace tritile::content
