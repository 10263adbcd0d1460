/*
 * Paints the hub's navigation symbols, the bar and glow behind them, and the home page's balloon
 * and cat tiles, and lists them by key. A tab symbol takes a frame from Square and places its
 * shapes in fractions of that frame, so it scales with the canvas. Most parts go through Sticker,
 * which adds shadow and outline. The painters keep no state between calls, but the order inside
 * each one matters: later parts cover the ends and outlines of earlier ones.
 */
#include "content/pictures/HubPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

#include "content/pictures/CatFace.h"
#include "content/pictures/EmblemFrame.h"
#include "content/pictures/IconShapes.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOutline = 0.035f;

// Tab symbols are stickers like the other icons: a soft shadow below, a
// warm outline around a top-lit body.
void Sticker(Canvas& canvas, const EmblemFrame& f, const Shape& shape, Ink colour) {
  // The shadow is cast from the shape plus its outline; cast from the bare shape, much of it would
  // vanish beneath the outline.
  canvas.Shadow(shape.Grown(f(kOutline)), {0, f(0.03f)}, f(0.02f), Look::kShadow);
  Look::Outlined(canvas, shape, Look::TopLit(shape, colour, 0.3f, 0.1f), f(kOutline));
}

// The frame is centred and takes 0.92 of the shorter side: on a 200 by 100 canvas its size is 92,
// which leaves a margin of 4 above and below.
EmblemFrame Square(const Canvas& canvas) {
  return {canvas.Centre(), std::min(canvas.Width(), canvas.Height()) * 0.92f};
}

// A dress with a bow: the dress-up tab.
void Dress(Canvas& canvas) {
  const EmblemFrame f = Square(canvas);
  const Shape skirt = Shapes::Polygon(f.Points({{-0.14f, -0.02f}, {0.14f, -0.02f}, {0.36f, 0.4f}, {-0.36f, 0.4f}}))
                          .Grown(f(0.03f));
  const Shape bodice = Shapes::RoundedRect(f(0, -0.14f), {f(0.13f), f(0.14f)}, f(0.05f));
  // The straps begin at y = -0.28, just where the bodice ends at the top (-0.14 - 0.14), and are
  // painted first so that the dress covers their lower ends.
  const Shape straps = Shapes::Capsule(f(-0.09f, -0.28f), f(-0.1f, -0.4f), f(0.025f))
                           .Union(Shapes::Capsule(f(0.09f, -0.28f), f(0.1f, -0.4f), f(0.025f)));
  Sticker(canvas, f, straps, Ink::Hex(0xE8508A));
  // Joined into one shape before the outline is drawn, so no line runs between skirt and bodice.
  Sticker(canvas, f, skirt.Union(bodice), Ink::Hex(0xFF7EB0));
  canvas.Fill(Shapes::RoundedRect(f(0, 0.0f), {f(0.15f), f(0.035f)}, f(0.02f)), Ink::Hex(0xC23A72));
  const Shape bow = Shapes::Polygon(f.Points({{0, 0.0f}, {-0.13f, -0.08f}, {-0.13f, 0.08f}}))
                        .Union(Shapes::Polygon(f.Points({{0, 0.0f}, {0.13f, -0.08f}, {0.13f, 0.08f}})))
                        .Grown(f(0.015f));
  Sticker(canvas, f, bow, Ink::Hex(0xFFD25A));
  canvas.Fill(Shapes::Circle(f(0, 0.0f), f(0.035f)), Ink::Hex(0xE0A020));
  Look::Gloss(canvas, skirt, 0.25f);
}

// A cup with two handles on a stand: the challenge tab.
void Trophy(Canvas& canvas) {
  const EmblemFrame f = Square(canvas);
  const Ink gold = Ink::Hex(0xF5B93A);
  // Angles grow clockwise on the screen because y points down. From 0.5 to 1.5 pi the arc passes
  // through pi and bulges left; from -0.5 to 0.5 pi it bulges right. The cup is painted afterwards
  // and covers the arcs where they meet it.
  const Shape handles = Shapes::Arc(f(-0.22f, -0.12f), f(0.1f), 0.5f * kPi, 1.5f * kPi, f(0.035f))
                            .Union(Shapes::Arc(f(0.22f, -0.12f), f(0.1f), -0.5f * kPi, 0.5f * kPi, f(0.035f)));
  Sticker(canvas, f, handles, gold);
  // The stem spans y = 0.03 to 0.23 and so overlaps the bowl, whose floor lies at 0.05 before it
  // is grown; the union has no gap.
  const Shape cup = Shapes::Polygon(f.Points({{-0.25f, -0.3f}, {0.25f, -0.3f}, {0.16f, 0.05f}, {-0.16f, 0.05f}}))
                        .Grown(f(0.04f))
                        .Union(Shapes::RoundedRect(f(0, 0.13f), {f(0.05f), f(0.1f)}, f(0.02f)));
  Sticker(canvas, f, cup, gold);
  const Shape stand = Shapes::RoundedRect(f(0, 0.33f), {f(0.2f), f(0.07f)}, f(0.03f));
  Sticker(canvas, f, stand, Ink::Hex(0xA0623A));
  canvas.Fill(Shapes::Star(f(0, -0.14f), f(0.1f), f(0.045f), 5, -kPi / 2), Ink::Hex(0xFFF3C4));
  Look::Gloss(canvas, cup, 0.35f);
}

// A flag on a pole over a little hill: the milestone tab.
void Flag(Canvas& canvas) {
  const EmblemFrame f = Square(canvas);
  // The half-plane's normal points out of it, so with {0, -1} it covers what lies below y = 0.42.
  // Taking it away leaves a hill from 0.26 to 0.42 with a flat foot.
  const Shape hill = Shapes::Ellipse(f(0, 0.4f), f(0.42f), f(0.14f))
                         .Subtract(Shapes::HalfPlane(f(0, 0.42f), {0, -1}));
  Sticker(canvas, f, hill, Ink::Hex(0x6CC04A));
  // The pole's foot at 0.36 lies inside the hill and is painted over it, so the pole seems to
  // stand on the front slope.
  const Shape pole = Shapes::Capsule(f(-0.14f, 0.36f), f(-0.14f, -0.38f), f(0.03f));
  Sticker(canvas, f, pole, Ink::Hex(0xB9753E));
  // Grown by 0.02, the cloth's straight edge reaches x = -0.14, the pole's midline, so cloth and
  // pole overlap.
  const Shape cloth =
      Shapes::Polygon(f.Points({{-0.12f, -0.38f}, {0.32f, -0.26f}, {-0.12f, -0.08f}})).Grown(f(0.02f));
  Sticker(canvas, f, cloth, Ink::Hex(0xF0574A));
  canvas.Fill(Shapes::Star(f(0.0f, -0.245f), f(0.06f), f(0.028f), 5, -kPi / 2), Ink::Hex(0xFFE08A));
}

// An open photo book with a picture on each page: the album tab.
void PhotoBook(Canvas& canvas) {
  const EmblemFrame f = Square(canvas);
  const Shape cover = Shapes::RoundedRect(f(0, 0.04f), {f(0.44f), f(0.3f)}, f(0.05f));
  Sticker(canvas, f, cover, Ink::Hex(0x4FA3E0));
  // Each page is 0.4 wide and they meet at x = 0. The cover reaches 0.44 to the sides and 0.34
  // down against the pages' 0.4 and 0.26, so it shows as a rim there, while the top edges are
  // level at -0.26.
  const Shape left = Shapes::RoundedRect(f(-0.2f, 0.0f), {f(0.2f), f(0.26f)}, f(0.03f));
  const Shape right = Shapes::RoundedRect(f(0.2f, 0.0f), {f(0.2f), f(0.26f)}, f(0.03f));
  canvas.Fill(left, Ink::Hex(0xFFF8EA));
  canvas.Fill(right, Ink::Hex(0xFFF3DE));
  // The spine line hides the seam between the pages and must come after both.
  canvas.Fill(Shapes::Capsule(f(0, -0.25f), f(0, 0.26f), f(0.012f)), Ink::Hex(0x2E6FA8));
  // A sunny hill on the left page, a heart on the right.
  canvas.Fill(Shapes::RoundedRect(f(-0.2f, -0.02f), {f(0.14f), f(0.15f)}, f(0.02f)), Ink::Hex(0x9BD8F5));
  canvas.Fill(Shapes::Circle(f(-0.25f, -0.08f), f(0.04f)), Ink::Hex(0xFFD25A));
  // The cut at y = 0.13 keeps the upper half of the ellipse and matches the lower edge of the sky
  // (-0.02 + 0.15); the radius of 0.14 matches its half width.
  canvas.Fill(Shapes::Ellipse(f(-0.2f, 0.13f), f(0.14f), f(0.07f))
                  .Subtract(Shapes::HalfPlane(f(0, 0.13f), {0, -1})),
              Ink::Hex(0x6CC04A));
  canvas.Fill(Shapes::Heart(f(0.2f, 0.0f), f(0.2f)), Ink::Hex(0xF0574A));
  Look::Gloss(canvas, cover, 0.2f);
}

void Home(Canvas& canvas) {
  IconShapes::House(canvas, canvas.Centre(), std::min(canvas.Width(), canvas.Height()) * 0.92f);
}

// The bar under the tabs: a cream band with a rounded top and a warm rim.
void Bar(Canvas& canvas) {
  const float w = canvas.Width();
  const float h = canvas.Height();
  // The band is moved down by 0.06 of the height: at h = 100 it runs from 6 to 106, so its lower
  // edge falls off the canvas. The extra 0.1 on the half width pushes the sides just past the
  // picture.
  const Shape band = Shapes::RoundedRect({w / 2, h / 2 + 0.06f * h}, {w / 2 + 0.1f, h / 2}, 0.12f * h);
  canvas.Fill(band, Paint::Linear({0, 0}, {0, h}, Ink::Hex(0xFFF6E4), Ink::Hex(0xF2D9B0)));
  // The rim lies from 0.055 to 0.095 of the height and so covers the band's top edge at 0.06.
  canvas.Fill(Shapes::RoundedRect({w / 2, 0.06f * h + 0.015f * h}, {w / 2 + 0.1f, 0.02f * h}, 0.01f * h),
              Ink::Hex(0xE3A55A));
}

// The open tab stands out on a warm disc of light.
void TabGlow(Canvas& canvas) {
  const EmblemFrame f = Square(canvas);
  // The soft disc goes first; the smaller, crisp one over it leaves the blurred ring showing
  // outside radius 0.3.
  canvas.FillSoft(Shapes::Circle(f(0, 0), f(0.36f)), Ink::Hex(0xFFD46A), f(0.12f), 0.9f);
  canvas.Fill(Shapes::Circle(f(0, 0), f(0.3f)), Ink::Hex(0xFFF2C4), 0.8f);
}

// A striped balloon with a string: it floats over the home page while a
// challenge waits.
void Balloon(Canvas& canvas) {
  const float w = canvas.Width();
  const float h = canvas.Height();
  // The frame sits high and takes at most 0.75 of the height, to leave room for the string. At h =
  // 100 on a wide enough canvas the size is 75, the balloon's top is at 38 - 30 = 8 and the string
  // ends at 38 + 58.5 = 96.5.
  const EmblemFrame f{{w / 2, h * 0.38f}, std::min(w, h * 0.75f)};
  // Painted from back to front: the knot hides the string's upper end at 0.44, and the body,
  // reaching down to 0.4, hides the knot's tip at 0.38.
  canvas.Fill(Shapes::Polyline(f.Points({{0, 0.44f}, {0.05f, 0.55f}, {-0.04f, 0.66f}, {0.02f, 0.78f}}), f(0.008f)),
              Look::kInk);
  const Shape knot = Shapes::Polygon(f.Points({{0, 0.38f}, {-0.06f, 0.47f}, {0.06f, 0.47f}}));
  Sticker(canvas, f, knot, Ink::Hex(0xD8404A));
  const Shape body = Shapes::Ellipse(f(0, 0), f(0.34f), f(0.4f));
  Sticker(canvas, f, body, Ink::Hex(0xF0574A));
  // With the body's full height but less width, the stripe narrows toward top and bottom and makes
  // the balloon look round.
  const Shape stripe = Shapes::Ellipse(f(0, 0), f(0.14f), f(0.4f)).Intersect(body);
  canvas.Fill(stripe, Ink::Hex(0xFFD25A));
  canvas.Fill(Shapes::Star(f(0, 0.02f), f(0.1f), f(0.045f), 5, -kPi / 2), Ink::Hex(0xFFFFFF), 0.9f);
  Look::Gloss(canvas, body, 0.4f);
}

// Three matching tiles, each with a cat on it, standing on a cushion: the
// welcome of the home page.
void Hero(Canvas& canvas) {
  const float w = canvas.Width();
  const float h = canvas.Height();
  // One tile unit sets the whole scene. The cushion is 3.4 units wide, hence w / 3.4; the tiles
  // need about 3.12 units before tilting. The height limit takes over on low, wide canvases.
  const float side = std::min(w / 3.4f, h * 0.62f);
  const Vec2 base{w / 2, h * 0.56f};
  const Shape cushion = Shapes::Ellipse({base.x, base.y + side * 0.62f}, side * 1.7f, side * 0.28f);
  canvas.FillSoft(cushion.Moved({0, side * 0.06f}), Look::kShadow, side * 0.08f);
  canvas.Fill(cushion, Look::TopLit(cushion, Ink::Hex(0xF7A8C4), 0.3f, 0.12f));
  canvas.Stroke(cushion, side * 0.02f, Ink::Hex(0xD97A9E));
  // Fields not set here keep CatFace's defaults, such as the first cat's wear and the second cat's
  // eyes.
  CatFace cats[3];
  cats[0].fur = Ink::Hex(0xF2A65A);
  cats[0].second = Ink::Hex(0xD9803A);
  cats[0].markings = CatFace::Markings::Tabby;
  cats[0].eyes = CatFace::Eyes::Happy;
  cats[1].fur = Ink::Hex(0x8E96A6);
  cats[1].second = Ink::Hex(0xFFFFFF);
  cats[1].markings = CatFace::Markings::Mask;
  cats[1].wear = CatFace::Wear::Bow;
  cats[2].fur = Ink::Hex(0xFFF1D6);
  cats[2].second = Ink::Hex(0x4A3428);
  cats[2].markings = CatFace::Markings::Patch;
  cats[2].eyes = CatFace::Eyes::Wink;
  cats[2].wear = CatFace::Wear::Bell;
  const float tilts[3] = {-0.16f, 0.0f, 0.16f};
  for (int i = 0; i < 3; ++i) {
    // Offsets of -1.08, 0 and 1.08 units leave a gap of 0.12 between tiles 0.96 wide. The middle
    // tile stands 0.16 higher.
    const Vec2 at{base.x + (static_cast<float>(i) - 1.0f) * side * 1.08f,
                  base.y - (i == 1 ? side * 0.16f : 0.0f)};
    // Turning each tile about its own centre tilts it without moving it from its place.
    const Shape tile = Shapes::RoundedRect(at, {side * 0.48f, side * 0.54f}, side * 0.14f).Rotated(tilts[i], at);
    canvas.Shadow(tile, {0, side * 0.07f}, side * 0.05f, Look::kShadow);
    // The darker copy, a little lower, becomes the tile's thickness once the face covers the rest
    // of it.
    canvas.Fill(tile.Moved({0, side * 0.06f}), Ink::Hex(0xC9A06A));
    Look::Outlined(canvas, tile, Look::TopLit(tile, Ink::Hex(0xFFF8EA), 0.2f, 0.08f), side * 0.025f);
    cats[i].Paint(canvas, at, side * 0.8f);
    Look::Gloss(canvas, tile, 0.25f);
  }
  for (const auto& [x, y, r] : {std::tuple{0.12f, 0.18f, 0.05f}, std::tuple{0.88f, 0.14f, 0.04f},
                                std::tuple{0.5f, 0.06f, 0.035f}}) {
    // Position is a share of the canvas but size follows the tile unit: r = 0.05 gives points 0.1
    // units long with an inner radius of 0.04.
    canvas.Fill(Shapes::Star({w * x, h * y}, side * r * 2, side * r * 0.8f, 4, 0), Ink::Hex(0xFFE08A));
  }
}

}  // namespace

std::vector<PictureEntry> HubPictures::Entries() {
  return {{"nav/makeup", Dress},   {"nav/challenge", Trophy}, {"nav/home", Home},
          {"nav/milestone", Flag}, {"nav/album", PhotoBook},  {"nav/bar", Bar},
          {"nav/tabGlow", TabGlow}, {"home/balloon", Balloon},  {"home/hero", Hero}};
}

}  // namespace tritile::content
