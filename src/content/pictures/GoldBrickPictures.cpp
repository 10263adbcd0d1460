/*
 * Paints the gold brick, its cracked stages and a set of gold objects, and hands them out as a
 * table of keys and painters. Entries binds a stage number or an emblem function into a closure,
 * so nothing is drawn until a painter is called with a canvas. A brick goes from tile face to
 * raised top to shine, and last come the polylines that Cracks works out afresh for its stage.
 * Gilded objects take a detour over a second canvas, where their colours are swapped for gold
 * before they are laid on the picture.
 */
#include "content/pictures/GoldBrickPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/pictures/Emblems.h"
#include "content/pictures/Look.h"
#include "content/pictures/PaintRandom.h"
#include "content/pictures/Shapes.h"
#include "content/pictures/TileFace.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A crack runs from the rim toward the middle in a few jagged steps, with
// a short branch; each stage keeps the cracks before it and adds more.
std::vector<std::vector<Vec2>> Cracks(const Canvas& canvas, int stage) {
  const Vec2 c{canvas.Centre().x, canvas.Height() * 0.465f};
  const float s = std::min(canvas.Width(), canvas.Height());
  // The seed is fixed and each crack makes the same seven draws, so crack i gets the same angle
  // and jogs at any stage. A draw that depended on the stage would make old cracks jump when the
  // brick breaks further.
  PaintRandom random(7);
  std::vector<std::vector<Vec2>> cracks;
  // Stage 0 gives no cracks, stage 4 gives eight; each crack adds two polylines, the line and its
  // branch.
  const int count = stage * 2;
  for (int i = 0; i < count; ++i) {
    // 2.4 radians is about 137.5 degrees, so cracks that follow each other start on far sides of
    // the brick.
    const float angle = static_cast<float>(i) * 2.4f + random.Range(-0.3f, 0.3f);
    Vec2 p = c + Vec2{std::cos(angle), std::sin(angle)} * s * 0.45f;
    std::vector<Vec2> line{p};
    // Older cracks also grow with the stage: 0.23 to 0.35 of s at stage 1, 0.32 to 0.44 at stage
    // 4. That stays below the starting distance of 0.45, so a crack stops short of the centre.
    const float reach = random.Range(0.2f, 0.32f) + 0.03f * static_cast<float>(stage);
    const int steps = 4;
    for (int k = 0; k < steps; ++k) {
      // The heading is taken anew from the current point, so sideways jogs do not lead the crack
      // away from the middle. The lower bound keeps the division finite if p meets c.
      const Vec2 toward = (c - p) / std::max((c - p).Length(), 1e-4f);
      const Vec2 side{-toward.y, toward.x};
      p = p + toward * (s * reach / steps) + side * (s * random.Range(-0.05f, 0.05f));
      line.push_back(p);
    }
    cracks.push_back(line);
    // Four steps give five points, so index 2 is the middle one; fewer than two steps would leave
    // it out of range.
    const Vec2 from = line[2];
    const float branch = angle + kPi + random.Range(-1.2f, 1.2f);
    cracks.push_back({from, from + Vec2{std::cos(branch), std::sin(branch)} * s * 0.08f});
  }
  return cracks;
}

void GoldBrick(Canvas& canvas, int stage) {
  TileFace::Paint(canvas, Ink::Hex(0xFFE07A), Ink::Hex(0xF0B33A), Ink::Hex(0xB8741A));
  const Shape body = TileFace::Body(canvas);
  const ShapeBounds& b = body.Bounds();
  const float s = std::min(canvas.Width(), canvas.Height());
  // The ingot's raised top, bevelled toward the rim.
  const Shape top = body.Grown(-s * 0.1f);
  canvas.Fill(top.Grown(s * 0.02f), Ink::Hex(0xD99A2A, 0.8f));
  canvas.Fill(top,
              Paint::Linear({0, b.top}, {0, b.bottom}, Ink::Hex(0xFFF0A8), Ink::Hex(0xF7C24A)));
  const float x0 = b.left + (b.right - b.left) * 0.2f;
  // The slanted shines run from the bottom edge to the top edge and are clipped to the raised top,
  // which keeps them off the bevel.
  canvas.Fill(top.Intersect(Shapes::Capsule({x0, b.bottom}, {x0 + s * 0.5f, b.top}, s * 0.06f)),
              Look::kWhite.WithAlpha(0.45f));
  canvas.Fill(top.Intersect(
                  Shapes::Capsule({x0 + s * 0.16f, b.bottom}, {x0 + s * 0.66f, b.top}, s * 0.02f)),
              Look::kWhite.WithAlpha(0.4f));
  canvas.Fill(Shapes::Star({b.right - s * 0.2f, b.top + s * 0.17f}, s * 0.07f, s * 0.018f, 4, 0),
              Look::kWhite.WithAlpha(0.9f));
  for (const auto& line : Cracks(canvas, stage)) {
    // Cracks start close to the rim, so they are cut to a slightly shrunken body. The pale copy
    // goes down first, shifted right and down, and the dark line over it leaves a thin lit edge
    // like a groove.
    const Shape crack = Shapes::Polyline(line, s * 0.012f).Intersect(body.Grown(-s * 0.01f));
    canvas.Fill(crack.Moved({s * 0.008f, s * 0.01f}), Look::kWhite.WithAlpha(0.55f));
    canvas.Fill(crack, Ink::Hex(0x6A3A0A, 0.85f));
  }
}

// A gold-brick tile's picture: the object painted as usual, then turned to
// gold by its lightness, so the shading and outline survive the gilding.
void Gilded(Canvas& canvas, void (*emblem)(Canvas&, Vec2, float)) {
  const float s = std::min(canvas.Width(), canvas.Height());
  // Recolour works on a whole canvas, so the object needs a layer of its own; on the target it
  // would also gild what is already there.
  Canvas layer(canvas.PixelWidth(), canvas.PixelHeight());
  emblem(layer, canvas.Centre(), s * 0.92f);
  // The gradient serves as a lookup table: it runs from x = 0 to x = 1, and lightness is the x at
  // which it is read.
  const Paint ramp = Paint::Linear({0, 0}, {1, 0},
                                   {{0.0f, Ink::Hex(0x6A3A08)},
                                    {0.35f, Ink::Hex(0xC98A1E)},
                                    {0.7f, Ink::Hex(0xFAD04E)},
                                    {1.0f, Ink::Hex(0xFFF8D0)}});
  // Stretched a little, so pale and mid tones don't all land on one yellow.
  layer.Recolour([&](Ink ink) {
    // Luma up to 0.12 becomes 0, 0.5 becomes about 0.49, and from about 0.89 up it is clamped to
    // 1.
    return ramp.At({std::clamp((ink.Luma() - 0.12f) * 1.3f, 0.0f, 1.0f), 0});
  });
  canvas.Composite(layer);
  const Vec2 c = canvas.Centre();
  canvas.Fill(Shapes::Star({c.x + s * 0.3f, c.y - s * 0.3f}, s * 0.09f, s * 0.02f, 4, 0),
              Look::kWhite);
  canvas.Fill(Shapes::Star({c.x - s * 0.33f, c.y + s * 0.25f}, s * 0.06f, s * 0.015f, 4, 0),
              Look::kWhite.WithAlpha(0.85f));
}

}  // namespace

std::vector<PictureEntry> GoldBrickPictures::Entries() {
  std::vector<PictureEntry> entries{{"tile/goldBrick", [](Canvas& c) { GoldBrick(c, 0); }}};
  for (int stage = 1; stage <= 4; ++stage) {
    entries.push_back(
        {"tile/goldBrick" + std::to_string(stage), [stage](Canvas& c) { GoldBrick(c, stage); }});
  }
  const std::pair<const char*, void (*)(Canvas&, Vec2, float)> gilded[] = {
      {"tile/goldBrickFruit1", Emblems::Apple},     {"tile/goldBrickFruit2", Emblems::Cherries},
      {"tile/goldBrickJapan1", Emblems::Fan},       {"tile/goldBrickJapan2", Emblems::Lantern},
      {"tile/goldBrickMakeup1", Emblems::Lipstick}, {"tile/goldBrickMakeup2", Emblems::Mirror},
      {"tile/goldBrickDessert1", Emblems::Cupcake}, {"tile/goldBrickDessert2", Emblems::Donut}};
  // The closure copies the function pointer, since the local table is gone by the time the painter
  // runs.
  for (const auto& [key, emblem] : gilded)
    entries.push_back({key, [paint = emblem](Canvas& c) { Gilded(c, paint); }});
  // The crown is gold already and the drop is water: both keep their colours.
  entries.push_back({"tile/goldBrickCrown", [](Canvas& c) {
                       Emblems::Crown(c, c.Centre(), std::min(c.Width(), c.Height()) * 0.92f);
                     }});
  entries.push_back({"tile/goldBrickWaterDrop", [](Canvas& c) {
                       Emblems::WaterDrop(c, c.Centre(), std::min(c.Width(), c.Height()) * 0.92f);
                     }});
  return entries;
}

}  // namespace tritile::content
