/*
 * Paints the pictures that belong to the tiles: the faces, the marks and objects shown with them,
 * and the parts of the bomb's bar and countdown. Each painter takes its sizes from the canvas, so
 * it works at any resolution, and most build a silhouette first and then lay shadow, dark border,
 * colour and highlights over one another in that order. The painters share no state; Entries ties
 * each of them to its key.
 */
#include "content/pictures/TilePictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/pictures/CoinFace.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"
#include "content/pictures/TileFace.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The game tints covered tiles grey (158/255 of each channel), so the face
// stays light and warm: tinted, it still reads as a tile, only dimmer.
void Face(Canvas& canvas) {
  // Tinted, the bottom colour's channels 251, 235 and 203 drop to about 156, 146 and 126, so the
  // face keeps its warm cast.
  TileFace::Paint(canvas, Ink::Hex(0xFFFDF5), Ink::Hex(0xFBEBCB), Ink::Hex(0xD9B47E));
}

void QuestionFace(Canvas& canvas) {
  TileFace::Paint(canvas, Ink::Hex(0x9AA2FF), Ink::Hex(0x6C6FE0), Ink::Hex(0x4A45B0));
}

void Question(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 o{canvas.Centre().x - s * 0.5f, canvas.Centre().y - s * 0.5f};
  // Maps 0..1 coordinates onto the largest centred square, so the mark isn't stretched on a canvas
  // that is taller than wide.
  auto at = [&](float x, float y) { return Vec2{o.x + x * s, o.y + y * s}; };
  const float half = s * 0.075f;
  // The hook runs clockwise from the left, over the top, to 2.45 pi, just short of straight down.
  // The stem starts at that same angle and radius, so the angle has to be changed in all three
  // places together.
  const Shape mark = Shapes::Arc(at(0.5f, 0.34f), s * 0.17f, kPi * 1.08f, kPi * 2.45f, half)
                         .Union(Shapes::Capsule(at(0.5f + 0.17f * std::cos(kPi * 2.45f),
                                                   0.34f + 0.17f * std::sin(kPi * 2.45f)),
                                                at(0.5f, 0.6f), half));
  const Shape dot = Shapes::Circle(at(0.5f, 0.8f), half * 1.15f);
  const Shape all = mark.Union(dot);
  canvas.Shadow(all, {0, s * 0.04f}, s * 0.03f, Ink::Hex(0x2A2070, 0.45f));
  // The gap between stem and dot is about 0.039 of the square, less than two borders of 0.025, so
  // the dark border joins them into one mark.
  canvas.Fill(all.Grown(s * 0.025f), Ink::Hex(0x3C3596));
  canvas.Fill(all, Paint::Linear(at(0, 0.15f), at(0, 0.9f), Look::kWhite, Ink::Hex(0xE4E4FF)));
}

void Coin(Canvas& canvas) {
  CoinFace::Paint(canvas, CoinFace::Mark::Star);
}

void Bomb(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  // Set low to leave room for the cap: the body spans 0.20 to 0.94 of the square.
  const Vec2 c{canvas.Centre().x, canvas.Centre().y + s * 0.07f};
  const float r = s * 0.37f;
  const Shape body = Shapes::Circle(c, r);
  canvas.Shadow(body, {0, s * 0.05f}, s * 0.04f, Look::kShadow);
  // With y pointing down, -45 degrees is up and to the right. The cap is turned by 45 degrees so
  // its long side follows the body's rim there.
  const Vec2 capAt = c + Vec2{std::cos(-kPi / 4), std::sin(-kPi / 4)} * r * 0.95f;
  const Shape cap =
      Shapes::RoundedRect(capAt, {s * 0.11f, s * 0.08f}, s * 0.025f).Rotated(kPi / 4, capAt);
  canvas.Fill(cap.Grown(s * 0.02f), Ink::Hex(0x1A1A22));
  canvas.Fill(cap, Paint::Linear(capAt - Vec2{s * 0.1f, 0}, capAt + Vec2{s * 0.1f, 0},
                                 Ink::Hex(0x9A9AAA), Ink::Hex(0x5A5A68)));
  // Painted after the cap, so the body hides the cap's inner part and the cap seems to sit in it.
  canvas.Fill(body.Grown(s * 0.02f), Ink::Hex(0x14141A));
  // The light centre is up and to the left, in line with the two highlights below.
  canvas.Fill(body, Paint::Radial(c - Vec2{r * 0.35f, r * 0.4f}, r * 1.4f,
                                  {{0.0f, Ink::Hex(0x6A6A80)},
                                   {0.45f, Ink::Hex(0x34343F)},
                                   {1.0f, Ink::Hex(0x121218)}}));
  const Vec2 shine = c - Vec2{r * 0.42f, r * 0.42f};
  canvas.Fill(Shapes::Ellipse(shine, r * 0.22f, r * 0.12f).Rotated(-kPi / 4, shine),
              Look::kWhite.WithAlpha(0.7f));
  canvas.Fill(Shapes::Circle(c - Vec2{r * 0.12f, r * 0.66f}, r * 0.07f),
              Look::kWhite.WithAlpha(0.6f));
}

void Fuse(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 o{canvas.Centre().x - s * 0.5f, canvas.Centre().y - s * 0.5f};
  auto at = [&](float x, float y) { return Vec2{o.x + x * s, o.y + y * s}; };
  // The cord starts close to the bottom edge and ends just under the spark, whose star covers the
  // cord's end.
  const Shape cord = Shapes::Polyline(
      {at(0.22f, 0.98f), at(0.3f, 0.78f), at(0.45f, 0.64f), at(0.52f, 0.5f)}, s * 0.07f);
  canvas.Fill(cord.Grown(s * 0.03f), Ink::Hex(0x4A3020));
  canvas.Fill(cord, Ink::Hex(0xC9985A));
  // The burning end; the bomb's flying sparks start here too (kFuseTip of
  // TileBomb, from the centre).
  const Vec2 spark = at(0.56f, 0.38f);
  // The spark is 0.06 of the square right of the centre and 0.12 above it. Glow and stars all use
  // this one point, so they move together.
  canvas.FillSoft(
      Shapes::Circle(spark, s * 0.2f),
      Paint::Radial(spark, s * 0.4f, Ink::Hex(0xFFE680, 0.9f), Ink::Hex(0xFF8A20, 0.0f)),
      s * 0.12f);
  canvas.Fill(Shapes::Star(spark, s * 0.34f, s * 0.1f, 8, 0.2f), Ink::Hex(0xFFA530));
  // Same ray count and rotation as the star beneath, so the orange shows as an even border around
  // each ray.
  canvas.Fill(Shapes::Star(spark, s * 0.22f, s * 0.07f, 8, 0.2f), Ink::Hex(0xFFF3A0));
  canvas.Fill(Shapes::Circle(spark, s * 0.07f), Look::kWhite);
}

// A bar with fully round ends, `inset` away from every side of the canvas. On a 200 by 20 canvas
// an inset of 2 gives half sizes of 98 and 8 and a radius of 8. The inset must stay below half of
// the shorter side.
Shape Pill(const Canvas& canvas, float inset) {
  const Vec2 c = canvas.Centre();
  const float h = canvas.Height() * 0.5f - inset;
  return Shapes::RoundedRect(c, {canvas.Width() * 0.5f - inset, h}, h);
}

void BombBarBack(Canvas& canvas) {
  const Shape bar = Pill(canvas, canvas.Height() * 0.04f);
  canvas.Fill(bar, Ink::Hex(0x3A2A26, 0.85f));
  // A dark shadow falling in from the top makes the trough look hollow, so the bar seems to lie
  // inside it.
  canvas.InnerShadow(bar, {0, canvas.Height() * 0.18f}, canvas.Height() * 0.1f,
                     Ink::Hex(0x000000, 0.5f));
}

void BombBar(Canvas& canvas) {
  const Shape bar = Pill(canvas, 0.0f);
  const float h = canvas.Height();
  canvas.Fill(bar, Paint::Linear({0, 0}, {0, h},
                                 {{0.0f, Ink::Hex(0xFFB04A)},
                                  {0.5f, Ink::Hex(0xFF6A2A)},
                                  {1.0f, Ink::Hex(0xD8321E)}}));
  // Keeps the part of a smaller pill above the line, as the half plane's normal points down: a
  // shine from 0.18 to 0.45 of the height.
  canvas.Fill(Pill(canvas, h * 0.18f).Intersect(Shapes::HalfPlane({0, h * 0.45f}, {0, 1})),
              Look::kWhite.WithAlpha(0.45f));
}

void Countdown(Canvas& canvas) {
  const Vec2 c = canvas.Centre();
  const float h = canvas.Height();
  const Shape badge =
      Shapes::RoundedRect({c.x, c.y - h * 0.02f}, {canvas.Width() * 0.46f, h * 0.44f}, h * 0.44f);
  canvas.Shadow(badge, {0, h * 0.05f}, h * 0.04f, Look::kShadow);
  canvas.Fill(badge, Look::kWhite);
  // Shrinking by 0.07 of the height leaves that much of the white as a rim.
  const Shape inner = badge.Grown(-h * 0.07f);
  canvas.Fill(inner, Paint::Linear({0, 0}, {0, h}, Ink::Hex(0xFF6A5E), Ink::Hex(0xD42A2A)));
  Look::Gloss(canvas, inner, 0.35f);
}

void FanBomb(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 c = canvas.Centre();
  const Ink blades[] = {Ink::Hex(0x5CC8F0), Ink::Hex(0x8FE07A), Ink::Hex(0x5CC8F0),
                        Ink::Hex(0x8FE07A)};
  // The blades are kept twice: joined with the hub for one shadow and one border around the whole
  // fan, and singly so each gets its own colour.
  Shape all = Shapes::Circle(c, s * 0.1f);
  std::vector<Shape> shapes;
  for (int i = 0; i < 4; ++i) {
    const float a = static_cast<float>(i) * kPi / 2 + 0.35f;
    // A blade is a leaf swept a little sideways, so the fan looks in motion.
    const Vec2 mid = c + Vec2{std::cos(a), std::sin(a)} * s * 0.22f;
    // The leaf reaches from the hub's centre to 0.44 of the square. It is turned before the bulge
    // is added, because the bulge is already placed at its final angle, 0.35 radians further
    // clockwise; turning both would move it twice.
    const Shape blade =
        Shapes::Ellipse(mid, s * 0.22f, s * 0.11f)
            .Rotated(a, mid)
            .SmoothUnion(
                Shapes::Circle(c + Vec2{std::cos(a + 0.35f), std::sin(a + 0.35f)} * s * 0.3f,
                               s * 0.1f),
                s * 0.06f);
    shapes.push_back(blade);
    all = all.Union(blade);
  }
  canvas.Shadow(all, {0, s * 0.04f}, s * 0.03f, Look::kShadow);
  // One border for the joined shape, painted before the blades, so no dark lines run across the
  // fan where they overlap.
  canvas.Fill(all.Grown(s * 0.025f), Look::kInk);
  for (int i = 0; i < 4; ++i) {
    canvas.Fill(shapes[static_cast<std::size_t>(i)],
                Paint::Radial(c, s * 0.45f, blades[i].Lighter(0.35f), blades[i].Darker(0.1f)));
  }
  // Slightly larger than the hub in the silhouette, to cover the blades' inner ends.
  canvas.Fill(Shapes::Circle(c, s * 0.11f), Paint::Radial(c - Vec2{s * 0.03f, s * 0.03f}, s * 0.12f,
                                                          Ink::Hex(0xFF8A7A), Ink::Hex(0xD8322A)));
  canvas.Fill(Shapes::Circle(c, s * 0.11f).Outline(s * 0.012f), Look::kInk);
  canvas.Fill(Shapes::Circle(c - Vec2{s * 0.035f, s * 0.035f}, s * 0.03f),
              Look::kWhite.WithAlpha(0.8f));
}

void Lightning(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Vec2 o{canvas.Centre().x - s * 0.5f, canvas.Centre().y - s * 0.5f};
  auto at = [&](float x, float y) { return Vec2{o.x + x * s, o.y + y * s}; };
  // The corners run clockwise from the upper left, and growing the polygon rounds them a little.
  const Shape bolt =
      Shapes::Polygon({at(0.54f, 0.05f), at(0.78f, 0.05f), at(0.6f, 0.38f), at(0.78f, 0.38f),
                       at(0.34f, 0.96f), at(0.45f, 0.54f), at(0.25f, 0.54f)})
          .Grown(s * 0.012f);
  // The glow has to extend further than the 0.03 border painted over it, or only its soft fringe
  // would be left to see.
  canvas.FillSoft(bolt.Grown(s * 0.04f), Ink::Hex(0xFFE86A, 0.55f), s * 0.06f);
  canvas.Fill(bolt.Grown(s * 0.03f), Ink::Hex(0xC0600A));
  canvas.Fill(bolt, Paint::Linear(at(0.3f, 0.1f), at(0.7f, 0.9f),
                                  {{0.0f, Ink::Hex(0xFFF6A8)},
                                   {0.5f, Ink::Hex(0xFFD23A)},
                                   {1.0f, Ink::Hex(0xFF9A1A)}}));
  // A light sliver inside the upper arm, following its left edge.
  canvas.Fill(
      Shapes::Polygon({at(0.57f, 0.09f), at(0.68f, 0.09f), at(0.5f, 0.4f), at(0.44f, 0.4f)}),
      Look::kWhite.WithAlpha(0.55f));
}

}  // namespace

// Only pairs keys with painters; nothing is painted until an entry is called with a canvas. The
// face and the mark of a question tile are separate entries, as are the trough and the filling of
// the bomb bar.
std::vector<PictureEntry> TilePictures::Entries() {
  return {{"tile/face", Face},
          {"tile/questionFace", QuestionFace},
          {"tile/question", Question},
          {"tile/coin", Coin},
          {"tile/bomb", Bomb},
          {"tile/fuse", Fuse},
          {"tile/bombBarBg", BombBarBack},
          {"tile/bombBar", BombBar},
          {"tile/countdown", Countdown},
          {"tile/fanBomb", FanBomb},
          {"tile/lightning", Lightning}};
}

}  // namespace tritile::content
