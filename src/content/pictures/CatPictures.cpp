/*
 * Builds the list of cat pictures as keys with paint functions: one framed portrait per row of a
 * fixed table, a cover and a running cat. Building the list draws nothing; each function paints
 * when it is called with a canvas. The portraits and the cover share one outline, so on equal
 * canvases they match in size and place. Within a picture the layers go from back to front, so the
 * order of the calls decides what stays visible.
 */
#include "content/pictures/CatPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "content/pictures/CatFace.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct Frame {
  Ink wood;      // the moulding
  Ink mat;       // the card around the photo
  Ink backdrop;  // behind the cat
  CatFace cat;
  int ornament;  // 0 beads, 1 scallops, 2 corner stars
};

using M = CatFace::Markings;
using E = CatFace::Eyes;
using W = CatFace::Wear;

// The position in the table is also the picture's number, so a row put in the middle renames those
// after it. The table is built on the first call and lives until the program ends, so rows can be
// looked up at paint time. Each cat lists five of its six fields; the eye colour keeps the default
// from CatFace.
const std::array<Frame, 12>& Frames() {
  static const std::array<Frame, 12> frames{{
      {Ink::Hex(0xC98A4A),
       Ink::Hex(0xFFF4E0),
       Ink::Hex(0xBFE4F8),
       {Ink::Hex(0xF7A95A), Ink::Hex(0xD8782A), M::Tabby, E::Open, W::Bell},
       0},
      {Ink::Hex(0xE8B84A),
       Ink::Hex(0xFFF8EC),
       Ink::Hex(0xF8D0DC),
       {Ink::Hex(0x9A9AA8), Ink::Hex(0x6A6A78), M::Tabby, E::Happy, W::Bow},
       1},
      {Ink::Hex(0x8A5A3A),
       Ink::Hex(0xF6EEDC),
       Ink::Hex(0xD4F0C8),
       {Ink::Hex(0xFFFFFF), Ink::Hex(0xF2A860), M::Patch, E::Open, W::None},
       2},
      {Ink::Hex(0xE88AA0),
       Ink::Hex(0xFFF0F4),
       Ink::Hex(0xFFF0B8),
       {Ink::Hex(0x4A4250), Ink::Hex(0xFFFFFF), M::Mask, E::Open, W::Bell},
       0},
      {Ink::Hex(0x6AA8C8),
       Ink::Hex(0xF0F8FF),
       Ink::Hex(0xFFE0C0),
       {Ink::Hex(0xF2D8B0), Ink::Hex(0x8A6A4A), M::Mask, E::Wink, W::Bow},
       1},
      {Ink::Hex(0x7AB86A),
       Ink::Hex(0xF4FAEC),
       Ink::Hex(0xE0D8F8),
       {Ink::Hex(0xE89A4A), Ink::Hex(0xFFFFFF), M::Mask, E::Happy, W::None},
       2},
      {Ink::Hex(0xB07AC8),
       Ink::Hex(0xFAF0FF),
       Ink::Hex(0xC8F0E8),
       {Ink::Hex(0x3A3440), Ink::Hex(0x3A3440), M::Plain, E::Open, W::Bow},
       0},
      {Ink::Hex(0xD8A050),
       Ink::Hex(0xFFF6E4),
       Ink::Hex(0xF8C8B8),
       {Ink::Hex(0xC8C0B8), Ink::Hex(0x7A6A60), M::Patch, E::Wink, W::Bell},
       1},
      {Ink::Hex(0x5A7AB8),
       Ink::Hex(0xEEF2FF),
       Ink::Hex(0xFFF4D0),
       {Ink::Hex(0xF7C08A), Ink::Hex(0xE0904A), M::Tabby, E::Happy, W::Bell},
       2},
      {Ink::Hex(0xC86A5A),
       Ink::Hex(0xFFF0EA),
       Ink::Hex(0xD8ECFF),
       {Ink::Hex(0xFFFFFF), Ink::Hex(0x4A4250), M::Patch, E::Open, W::Bow},
       0},
      {Ink::Hex(0x9A8A6A),
       Ink::Hex(0xF8F4E8),
       Ink::Hex(0xE8F8D0),
       {Ink::Hex(0x8A7A8A), Ink::Hex(0x5A4A5A), M::Tabby, E::Wink, W::None},
       1},
      {Ink::Hex(0xE8C060),
       Ink::Hex(0xFFFAEE),
       Ink::Hex(0xF0D8F8),
       {Ink::Hex(0xF0A860), Ink::Hex(0xFFFFFF), M::Patch, E::Happy, W::Bell},
       2},
  }};
  return frames;
}

// The outline leaves 0.03s free at the left, right and top but 0.05s at the bottom, because the
// centre sits 0.01s high and the half height is 0.04s short. The callers' shadow, moved down by
// 0.025s and softened by 0.025s, uses that extra room.
Shape Moulding(const Canvas& c) {
  const float s = std::min(c.Width(), c.Height());
  return Shapes::RoundedRect({c.Width() * 0.5f, c.Height() * 0.5f - s * 0.01f},
                             {c.Width() * 0.5f - s * 0.03f, c.Height() * 0.5f - s * 0.04f},
                             s * 0.06f);
}

void PaintFrame(Canvas& canvas, const Frame& frame) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Shape outer = Moulding(canvas);
  canvas.Shadow(outer, {0, s * 0.025f}, s * 0.025f, Look::kShadow);
  canvas.Fill(outer, Paint::Linear({0, outer.Bounds().top}, {0, outer.Bounds().bottom},
                                   frame.wood.Lighter(0.25f), frame.wood.Darker(0.15f)));
  canvas.InnerShadow(outer, {0, s * 0.015f}, s * 0.01f, Look::kWhite.WithAlpha(0.45f));
  // On a square canvas the moulding is 0.94s wide, the mat 0.78s and the photo 0.68s. The dark
  // line is the mat grown by 0.012s, so it must be filled before the mat covers its middle.
  const Shape mat = outer.Grown(-s * 0.08f);
  canvas.Fill(mat.Grown(s * 0.012f), frame.wood.Darker(0.35f));
  canvas.Fill(mat, frame.mat);
  const Shape photo = mat.Grown(-s * 0.05f);
  canvas.Fill(photo, Paint::Radial(canvas.Centre(), s * 0.7f, frame.backdrop.Lighter(0.4f),
                                   frame.backdrop));
  canvas.InnerShadow(photo, {0, s * 0.02f}, s * 0.015f, Ink::Hex(0x3A2A1A, 0.3f));
  // Ornaments along the moulding, so the frames differ even at a glance.
  const ShapeBounds& b = outer.Bounds();
  // Half the moulding's 0.08s width, so beads and stars sit on its centre line.
  const float band = s * 0.04f;
  const Ink light = frame.wood.Lighter(0.45f);
  if (frame.ornament == 0) {
    // Eleven beads a side, at t = 0, 0.1 and so on up to 1. Ten float additions of 0.1 come to
    // slightly more than 1, so the limit has some slack; with exactly 1.0 the last bead would go
    // missing. The corner beads come from both inner loops and land on the same spots.
    for (float t = 0.0f; t <= 1.0001f; t += 0.1f) {
      for (float y : {b.top + band, b.bottom - band})
        canvas.Fill(
            Shapes::Circle({b.left + band + t * (b.right - b.left - 2 * band), y}, s * 0.012f),
            light);
      for (float x : {b.left + band, b.right - band})
        canvas.Fill(
            Shapes::Circle({x, b.top + band + t * (b.bottom - b.top - 2 * band)}, s * 0.012f),
            light);
    }
  } else if (frame.ornament == 1) {
    canvas.Stroke(outer.Grown(-band), s * 0.01f, light);
    canvas.Stroke(outer.Grown(-band * 0.5f), s * 0.004f, light.WithAlpha(0.6f));
  } else {
    for (const Vec2 corner :
         {Vec2{b.left + band, b.top + band}, Vec2{b.right - band, b.top + band},
          Vec2{b.left + band, b.bottom - band}, Vec2{b.right - band, b.bottom - band}}) {
      canvas.Fill(Shapes::Star(corner, s * 0.035f, s * 0.015f, 5, 0), light);
    }
  }
  const Vec2 c = canvas.Centre();
  // Painted last and not cut to the photo, so the cat can overlap the mat: its square is 0.72s
  // wide, the photo 0.68s on a square canvas.
  frame.cat.Paint(canvas, {c.x, c.y + s * 0.04f}, s * 0.72f);
}

void Cover(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  const Shape outer = Moulding(canvas);
  canvas.Shadow(outer, {0, s * 0.025f}, s * 0.025f, Look::kShadow);
  const Ink cloth = Ink::Hex(0xB8A0E0);
  canvas.Fill(outer, Paint::Linear({0, outer.Bounds().top}, {0, outer.Bounds().bottom},
                                   cloth.Lighter(0.2f), cloth.Darker(0.1f)));
  // Soft paw prints over the cloth.
  const ShapeBounds& b = outer.Bounds();
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 5; ++col) {
      // Odd rows move right by half a column step. Their fifth print lands at 0.1 + 0.8 + 0.1 =
      // 1.0, right on the edge, so the prints have to be cut to the outline below.
      const Vec2 at{b.left + (b.right - b.left) * (0.1f + 0.2f * static_cast<float>(col) +
                                                   (row % 2 == 0 ? 0.0f : 0.1f)),
                    b.top + (b.bottom - b.top) * (0.08f + 0.17f * static_cast<float>(row))};
      const float p = s * 0.025f;
      Shape paw = Shapes::Ellipse({at.x, at.y + p * 0.6f}, p * 1.1f, p * 0.9f);
      for (const auto& [x, y] : {std::pair{-1.2f, -0.6f}, std::pair{-0.45f, -1.3f},
                                 std::pair{0.45f, -1.3f}, std::pair{1.2f, -0.6f}}) {
        paw = paw.Union(Shapes::Circle({at.x + x * p, at.y + y * p}, p * 0.42f));
      }
      // The remainder less one gives -1, 0 or 1, so neighbours in a row tilt differently. Pad and
      // toes are one shape by now, so they turn together about `at` and take the faint white in a
      // single fill.
      canvas.Fill(paw.Rotated(0.3f * static_cast<float>((row + col) % 3 - 1), at).Intersect(outer),
                  Look::kWhite.WithAlpha(0.22f));
    }
  }
  canvas.InnerShadow(outer, {0, s * 0.015f}, s * 0.01f, Look::kWhite.WithAlpha(0.5f));
  canvas.Stroke(outer.Grown(-s * 0.035f), s * 0.012f, Look::kWhite.WithAlpha(0.5f));
  // A ribbon tied across it, and a question mark on a round seal.
  const Vec2 c = canvas.Centre();
  const Ink ribbon = Ink::Hex(0xF0607A);
  canvas.Fill(Shapes::RoundedRect(c, {canvas.Width(), s * 0.05f}, 0).Intersect(outer), ribbon);
  canvas.Fill(Shapes::RoundedRect(c, {s * 0.05f, canvas.Height()}, 0).Intersect(outer), ribbon);
  const Shape seal = Shapes::Circle(c, s * 0.16f);
  canvas.Shadow(seal, {0, s * 0.02f}, s * 0.02f, Look::kShadow);
  canvas.Fill(seal, Paint::Radial({c.x - s * 0.05f, c.y - s * 0.05f}, s * 0.2f, Ink::Hex(0xFFE080),
                                  Look::kGoldDeep));
  const float q = s * 0.028f;
  // Angles grow clockwise from the right, as y points down. The hook starts at 194 degrees, passes
  // over the top and ends at 441, which is 81: about (0.009s, 0.014s) from `c`, where the stem
  // begins. The end lies past two pi so that the sweep keeps going the same way.
  const Shape mark =
      Shapes::Arc({c.x, c.y - s * 0.04f}, s * 0.055f, kPi * 1.08f, kPi * 2.45f, q)
          .Union(Shapes::Capsule({c.x + s * 0.01f, c.y + s * 0.012f}, {c.x, c.y + s * 0.04f}, q))
          .Union(Shapes::Circle({c.x, c.y + s * 0.095f}, q * 1.1f));
  canvas.Fill(mark, Look::kWhite);
}

void Run(Canvas& canvas) {
  const float s = std::min(canvas.Width(), canvas.Height());
  // The drawing is laid out 1.5 units wide and 1 high around the centre, a unit being the shorter
  // side. A canvas of three to two holds it exactly; on a square one, 0.25s of the layout falls
  // outside on either side.
  const Vec2 o{canvas.Centre().x - s * 0.75f, canvas.Centre().y - s * 0.5f};
  auto at = [&](float x, float y) { return Vec2{o.x + x * s, o.y + y * s}; };
  const Ink fur = Ink::Hex(0x3E3448);
  for (int i = 0; i < 3; ++i) {
    const float y = 0.35f + 0.14f * static_cast<float>(i);
    canvas.Fill(
        Shapes::Capsule(at(0.02f + 0.06f * static_cast<float>(i % 2), y), at(0.22f, y), s * 0.012f),
        fur.WithAlpha(0.25f));
  }
  const Shape body =
      Shapes::Ellipse(at(0.74f, 0.5f), s * 0.33f, s * 0.14f).Rotated(-0.08f, at(0.74f, 0.5f));
  const Shape head =
      Shapes::Circle(at(1.15f, 0.36f), s * 0.14f)
          .Union(Shapes::Polygon({at(1.04f, 0.28f), at(1.06f, 0.12f), at(1.16f, 0.24f)})
                     .Grown(s * 0.015f))
          .Union(Shapes::Polygon({at(1.18f, 0.23f), at(1.26f, 0.1f), at(1.28f, 0.28f)})
                     .Grown(s * 0.015f))
          .Union(Shapes::Ellipse(at(1.27f, 0.42f), s * 0.07f, s * 0.055f));
  const float leg = s * 0.055f;
  const Shape legs =
      Shapes::Polyline({at(0.95f, 0.56f), at(1.12f, 0.66f), at(1.3f, 0.64f)}, leg)
          .Union(Shapes::Polyline({at(0.88f, 0.58f), at(0.98f, 0.76f), at(1.1f, 0.84f)}, leg))
          .Union(Shapes::Polyline({at(0.52f, 0.56f), at(0.36f, 0.7f), at(0.2f, 0.74f)}, leg))
          .Union(Shapes::Polyline({at(0.58f, 0.6f), at(0.52f, 0.78f), at(0.4f, 0.88f)}, leg));
  const Shape tail = Shapes::Polyline({at(0.44f, 0.46f), at(0.36f, 0.4f), at(0.3f, 0.32f),
                                       at(0.27f, 0.23f), at(0.28f, 0.15f), at(0.33f, 0.09f)},
                                      s * 0.04f);
  // The smooth joins melt the parts into one outline, most strongly at the neck. As a single shape
  // the cat takes one gradient and one lit edge, with no seams at the legs or tail.
  const Shape cat =
      body.SmoothUnion(head, s * 0.08f).SmoothUnion(legs, s * 0.04f).SmoothUnion(tail, s * 0.03f);
  canvas.Shadow(Shapes::Ellipse(at(0.75f, 0.92f), s * 0.42f, s * 0.04f), {0, 0}, s * 0.03f,
                Look::kShadow);
  canvas.Fill(cat, Paint::Linear(at(0, 0.1f), at(0, 0.9f), fur.Lighter(0.15f), fur.Darker(0.1f)));
  canvas.InnerShadow(cat, {0, s * 0.02f}, s * 0.012f, Look::kWhite.WithAlpha(0.25f));
  canvas.Fill(Shapes::Ellipse(at(1.2f, 0.34f), s * 0.028f, s * 0.018f), Ink::Hex(0xF8E070));
}

}  // namespace

std::vector<PictureEntry> CatPictures::Entries() {
  std::vector<PictureEntry> entries;
  for (std::size_t i = 0; i < Frames().size(); ++i) {
    // The lambda takes `i` by value because the loop variable is gone when the picture is painted.
    // The numbers are not padded: cat/frame1 to cat/frame12.
    entries.push_back(
        {"cat/frame" + std::to_string(i + 1), [i](Canvas& c) { PaintFrame(c, Frames()[i]); }});
  }
  entries.push_back({"cat/cover", Cover});
  entries.push_back({"cat/run", Run});
  return entries;
}

}  // namespace tritile::content
