/*
 * Each picture here is a function that paints onto a Canvas it is handed, and Entries pairs those
 * functions with their string keys. Measures are fractions of the canvas, mostly of its shorter
 * side, so a picture scales with the requested size. Painting runs from back to front: shadow,
 * bodies, then details, and a later fill covers an earlier one, so the order of calls is part of
 * the picture. The painters share no changing state; the photos read a constant table and differ
 * only by their row in it.
 */
#include "content/pictures/LevelEndPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/pictures/Look.h"
#include "content/pictures/PaintRandom.h"
#include "content/pictures/SceneParts.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Ink H(std::uint32_t rgb, float a = 1.0f) { return Ink::Hex(rgb, a); }

// The common unit of length. Taking the shorter side keeps round parts inside a canvas that is not
// square: at 200 by 100, a radius of 0.46 of it is 46 pixels, within the 50 available above and
// below the centre.
float Side(const Canvas& c) { return std::min(c.Width(), c.Height()); }

// One photo: a small scene of the day, night or season, framed by a white
// print border.
struct Photo {
  Ink skyTop, skyLow;
  Ink hillFar, hillNear;
  // PaintPhoto tests this at three depths: in the sky, between the hills and in front of them. A
  // value outside 0 to 5 would still paint, with clouds and bare hills.
  int feature;  // 0 sun, 1 moon and stars, 2 pines, 3 flowers, 4 town, 5 birds
};

// Row order is tied to the keys: row 0 is shown as photo/1, so moving a row changes which picture
// a key gives. The array's size is fixed by kPhotoCount; too many rows fail to compile, but too
// few compile and leave empty ones at the end.
const std::array<Photo, LevelEndPictures::kPhotoCount>& Photos() {
  static const std::array<Photo, LevelEndPictures::kPhotoCount> photos{{
      {H(0x7CC4F2), H(0xD8F0FF), H(0xA8D8A0), H(0x6DB552), 0},
      {H(0x2A2E6A), H(0x6A5AA8), H(0x3A4A7A), H(0x283458), 1},
      {H(0xB8E0F8), H(0xF0FAFF), H(0xE8F4FA), H(0xC8DCE8), 2},
      {H(0xF8C8DC), H(0xFFF0F4), H(0xB8E0A0), H(0x88C870), 3},
      {H(0xF6C28A), H(0xFFEBD0), H(0xD89450), H(0xB06A30), 4},
      {H(0x8ED8F0), H(0xE8FAFF), H(0x9ADDB8), H(0x5AB484), 5},
      {H(0xF8A070), H(0xFFE0B0), H(0xC87850), H(0x8A4A38), 0},
      {H(0x1A2048), H(0x4A3A78), H(0x2A3458), H(0x1A2238), 4},
      {H(0xA9A4EA), H(0xEDE6FF), H(0xC8B4E8), H(0x9476C8), 3},
      {H(0x7AD3D0), H(0xE0FAF4), H(0x78C89C), H(0x4A9A74), 2},
      {H(0xFFD890), H(0xFFF6E0), H(0xE8C070), H(0xC89848), 5},
      {H(0x5A6AB8), H(0xB8A8E8), H(0x6A6AA8), H(0x44447A), 1},
  }};
  return photos;
}

// The index is used unchecked and must lie between 0 and kPhotoCount - 1.
void PaintPhoto(Canvas& c, int index) {
  const Photo& p = Photos()[static_cast<std::size_t>(index)];
  // Seeding from the index alone repeats the same scene on each paint while giving each photo its
  // own sequence; index 3 seeds with 3 * 7919 + 17 = 23774.
  PaintRandom random(static_cast<std::uint64_t>(index) * 7919u + 17u);
  const float s = Side(c);
  SceneParts::Sky(c, p.skyTop, p.skyLow);
  const Vec2 sky{c.Width() * 0.72f, c.Height() * 0.26f};
  switch (p.feature) {
    case 0: SceneParts::Sun(c, sky, s * 0.11f, H(0xFFF1A8), H(0xFFD060, 0.5f)); break;
    case 1:
      SceneParts::Stars(c, random, 40, 0.55f, H(0xFFF6D0));
      SceneParts::Moon(c, sky, s * 0.09f, H(0xFFF0C0));
      break;
    // Features 2 to 5 share this cloudy sky; what sets them apart is added further down.
    default:
      SceneParts::Cloud(c, {c.Width() * 0.3f, c.Height() * 0.22f}, s * 0.22f, H(0xFFFFFF, 0.9f));
      SceneParts::Cloud(c, {c.Width() * 0.75f, c.Height() * 0.3f}, s * 0.16f, H(0xFFFFFF, 0.8f));
      break;
  }
  SceneParts::Hill(c, random, 0.62f, 0.06f, p.hillFar, p.hillFar.Darker(0.1f));
  // The town goes in between the two hills, so that the near hill is painted over its foot.
  if (p.feature == 4) SceneParts::Skyline(c, random, 0.7f, 0.3f, p.hillNear.Darker(0.2f), H(0xFFE08A));
  SceneParts::Hill(c, random, 0.76f, 0.05f, p.hillNear, p.hillNear.Darker(0.15f));
  if (p.feature == 2) {
    for (float x : {0.18f, 0.32f, 0.7f, 0.86f}) {
      SceneParts::Pine(c, {c.Width() * x, c.Height() * 0.82f}, s * 0.28f, H(0x2E6A48), H(0xFFFFFF));
    }
  } else if (p.feature == 3) {
    for (float x : {0.15f, 0.3f, 0.48f, 0.64f, 0.8f}) {
      SceneParts::Flower(c, {c.Width() * x, c.Height() * 0.86f}, s * 0.07f, H(0xF06A8A), H(0xFFD040));
    }
  } else if (p.feature == 5) {
    // Height follows x, which sets the birds on a slant: x of 0.25, 0.4 and 0.55 give heights of
    // 0.35, 0.38 and 0.41, lower towards the right.
    for (float x : {0.25f, 0.4f, 0.55f}) SceneParts::Bird(c, {c.Width() * x, c.Height() * (0.3f + x * 0.2f)}, s * 0.06f, H(0x4A3428));
  }
  // The print's white border, with a soft line where the picture begins.
  const float border = s * 0.06f;
  const Shape whole = Shapes::RoundedRect(c.Centre(), {c.Width() * 0.5f, c.Height() * 0.5f}, s * 0.02f);
  // The box is given by half sizes, so taking the border off once trims both sides. On a 100 pixel
  // square the border is 6, the half size 44, and the picture shows from 6 to 94.
  const Shape inner = Shapes::RoundedRect(c.Centre(), {c.Width() * 0.5f - border, c.Height() * 0.5f - border}, s * 0.01f);
  // The frame comes after the scene because hills and sky run to the canvas edge and have to be
  // covered there.
  c.Fill(whole.Subtract(inner), H(0xFFFDF6));
  c.InnerShadow(inner, {0, s * 0.01f}, s * 0.01f, H(0x3A2A1A, 0.25f));
}

void Chest(Canvas& c) {
  const float s = Side(c);
  const Vec2 o = c.Centre();
  const Shape body = Shapes::RoundedRect({o.x, o.y + s * 0.14f}, {s * 0.42f, s * 0.24f}, s * 0.05f);
  const Shape lid = Shapes::RoundedRect({o.x, o.y - s * 0.16f}, {s * 0.44f, s * 0.14f}, s * 0.12f);
  // Body and lid overlap, so they cast one joined shadow; two separate ones would darken twice
  // where they meet.
  c.Shadow(body.Union(lid), {0, s * 0.03f}, s * 0.03f, Look::kShadow);
  const Ink wood = H(0xB8652E);
  c.Fill(body, Look::TopLit(body, wood));
  c.Fill(lid, Look::TopLit(lid, wood.Lighter(0.1f)));
  const Ink gold = H(0xF2C040);
  for (float x : {-0.3f, 0.3f}) {
    // The bands are cut to the chest's outline, as their plain rectangles reach 0.38 above the
    // centre while the lid ends at 0.30.
    c.Fill(Shapes::RoundedRect({o.x + x * s, o.y}, {s * 0.05f, s * 0.38f}, s * 0.01f).Intersect(body.Union(lid)), gold);
  }
  c.Stroke(body, s * 0.02f, Look::kGoldDeep);
  c.Stroke(lid, s * 0.02f, Look::kGoldDeep);
  const Shape lock = Shapes::RoundedRect({o.x, o.y - s * 0.01f}, {s * 0.08f, s * 0.1f}, s * 0.03f);
  c.Fill(lock, Look::TopLit(lock, gold));
  c.Fill(Shapes::Circle({o.x, o.y - s * 0.02f}, s * 0.025f), Look::kInk);
  Look::Gloss(c, lid, 0.35f);
}

void Video(Canvas& c) {
  const float s = Side(c);
  const Vec2 o = c.Centre();
  const Shape screen = Shapes::RoundedRect(o, {c.Width() * 0.46f, c.Height() * 0.42f}, s * 0.16f);
  c.Fill(screen, Look::TopLit(screen, H(0xE8453A)));
  c.Stroke(screen, s * 0.04f, H(0xFFFFFF));
  const float t = s * 0.2f;
  // The triangle reaches further right than left, 20 against 14 pixels at a side of 100, because
  // its weight lies towards the flat edge.
  c.Fill(Shapes::Polygon({{o.x - t * 0.7f, o.y - t}, {o.x + t, o.y}, {o.x - t * 0.7f, o.y + t}}), H(0xFFFFFF));
}

void Pin(Canvas& c) {
  const float s = Side(c);
  const float w = c.Width();
  const float h = c.Height();
  const Shape pin = Shapes::Polygon({{w * 0.08f, h * 0.05f}, {w * 0.92f, h * 0.05f}, {w * 0.5f, h * 0.95f}});
  c.Shadow(pin, {0, s * 0.04f}, s * 0.04f, Look::kShadow);
  Look::Outlined(c, pin, Look::TopLit(pin, H(0xE8453A)), s * 0.06f);
}

void Light(Canvas& c) {
  const float s = Side(c);
  const Vec2 o = c.Centre();
  // A tiny circle gives the union something to start from and sits where the rays meet.
  Shape rays = Shapes::Circle(o, s * 0.01f);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    // Each ray is 20 degrees wide and starts 45 degrees after the last, leaving gaps of 25; ray 1
    // runs from 45 to 65 degrees.
    const float b = a + kPi / 9;
    rays = rays.Union(Shapes::Polygon({o, {o.x + std::cos(a) * s * 0.5f, o.y + std::sin(a) * s * 0.5f},
                                       {o.x + std::cos(b) * s * 0.5f, o.y + std::sin(b) * s * 0.5f}}));
  }
  // The gradient's radius equals the rays' length, so they fade to nothing at their tips and show
  // no hard ends.
  c.FillSoft(rays, Paint::Radial(o, s * 0.5f, H(0xFFF4B0, 0.9f), H(0xFFD060, 0.0f)), s * 0.06f);
  c.FillSoft(Shapes::Circle(o, s * 0.2f), Paint::Radial(o, s * 0.2f, H(0xFFFFFF, 0.8f), H(0xFFF0A0, 0.0f)), s * 0.05f);
}

void PhotoWall(Canvas& c) {
  const float s = Side(c);
  const Vec2 o = c.Centre();
  // Both prints turn about the canvas centre, not their own, so changing an angle also shifts the
  // print.
  const Shape back = Shapes::RoundedRect({o.x + s * 0.08f, o.y - s * 0.06f}, {s * 0.3f, s * 0.26f}, s * 0.04f)
                         .Rotated(0.2f, o);
  const Shape front = Shapes::RoundedRect({o.x - s * 0.04f, o.y + s * 0.04f}, {s * 0.32f, s * 0.28f}, s * 0.04f)
                          .Rotated(-0.12f, o);
  c.Shadow(back.Union(front), {0, s * 0.03f}, s * 0.03f, Look::kShadow);
  c.Fill(back, H(0xFFFDF6));
  c.Stroke(back, s * 0.02f, Look::kInk);
  c.Fill(front, H(0xFFFDF6));
  c.Stroke(front, s * 0.02f, Look::kInk);
  // Shrinking the front print keeps its tilt, so the view stays parallel to the paper's edge.
  const Shape view = front.Grown(-s * 0.06f);
  c.Fill(view, Paint::Linear({0, o.y - s * 0.2f}, {0, o.y + s * 0.2f}, H(0x7CC4F2), H(0x6DB552)));
  c.Fill(Shapes::Circle({o.x + s * 0.08f, o.y - s * 0.06f}, s * 0.06f).Intersect(view), H(0xFFE070));
}

void Note(Canvas& c, Vec2 o, float s, Ink ink) {
  // The three parts are joined and filled once, which keeps overlaps even if the ink is
  // translucent.
  const Shape stem = Shapes::Capsule({o.x + s * 0.12f, o.y - s * 0.3f}, {o.x + s * 0.12f, o.y + s * 0.18f}, s * 0.045f);
  const Shape head = Shapes::Ellipse({o.x - s * 0.02f, o.y + s * 0.2f}, s * 0.16f, s * 0.12f).Rotated(-0.4f, o);
  const Shape flag = Shapes::Capsule({o.x + s * 0.12f, o.y - s * 0.3f}, {o.x + s * 0.32f, o.y - s * 0.16f}, s * 0.05f);
  c.Fill(stem.Union(head).Union(flag), ink);
}

void Speaker(Canvas& c, Vec2 o, float s, Ink ink, bool waves) {
  const Shape box = Shapes::RoundedRect({o.x - s * 0.22f, o.y}, {s * 0.1f, s * 0.12f}, s * 0.02f);
  const Shape cone = Shapes::Polygon({{o.x - s * 0.16f, o.y - s * 0.12f}, {o.x + s * 0.06f, o.y - s * 0.3f},
                                      {o.x + s * 0.06f, o.y + s * 0.3f}, {o.x - s * 0.16f, o.y + s * 0.12f}});
  c.Fill(box.Union(cone), ink);
  if (!waves) return;
  // The arcs are centred on the cone's wide end and open about 50 degrees up and down; the outer
  // one reaches 0.40 of s to the right of o.
  for (float r : {0.2f, 0.34f}) {
    c.Fill(Shapes::Arc({o.x + s * 0.06f, o.y}, s * r, -kPi * 0.28f, kPi * 0.28f, s * 0.035f), ink);
  }
}

// A round switch face: the symbol in white on blue when on, grey and struck
// through when off.
template <bool kMusic, bool kOn>
void SoundFace(Canvas& c) {
  const float s = Side(c);
  const Vec2 o = c.Centre();
  const Shape disc = Shapes::Circle(o, s * 0.46f);
  c.Shadow(disc, {0, s * 0.03f}, s * 0.03f, Look::kShadow);
  c.Fill(disc, Look::TopLit(disc, kOn ? H(0x3A86D8) : H(0x8A8490)));
  Look::Gloss(c, disc, 0.3f);
  const Ink ink = H(0xFFFFFF);
  if (kMusic) {
    Note(c, o, s, ink);
  } else {
    Speaker(c, {o.x + s * 0.04f, o.y}, s, ink, kOn);
  }
  if (!kOn) {
    // The bar is painted last so that it crosses the symbol.
    c.Fill(Shapes::Capsule({o.x - s * 0.3f, o.y - s * 0.3f}, {o.x + s * 0.3f, o.y + s * 0.3f}, s * 0.05f), H(0xE8453A));
  }
}

}  // namespace

std::vector<PictureEntry> LevelEndPictures::Entries() {
  std::vector<PictureEntry> entries{{"ui/chest", Chest},
                                    {"ui/video", Video},
                                    {"ui/pin", Pin},
                                    {"ui/light", Light},
                                    {"ui/photoWall", PhotoWall},
                                    {"ui/musicOn", SoundFace<true, true>},
                                    {"ui/musicOff", SoundFace<true, false>},
                                    {"ui/sfxOn", SoundFace<false, true>},
                                    {"ui/sfxOff", SoundFace<false, false>}};
  for (int i = 0; i < kPhotoCount; ++i) {
    // The lambda outlives the loop, so it must hold its own copy of i. Keys count from 1 and rows
    // from 0: i = 11 becomes photo/12.
    entries.push_back({"photo/" + std::to_string(i + 1), [i](Canvas& c) { PaintPhoto(c, i); }});
  }
  return entries;
}

}  // namespace tritile::content
