/*
 * Paints a cat's head from the chosen fur, markings, eyes and wear. Paint goes from back to front:
 * shadow, outline, fur and markings, then the features, and last whatever is worn, so each step
 * may cover the one before. Positions are fractions of size around centre, with y growing
 * downwards, and EmblemFrame turns them into canvas units.
 */
#include "content/pictures/CatFace.h"

#include <cmath>
#include <numbers>

#include "content/pictures/EmblemFrame.h"
#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

void CatFace::Paint(Canvas& canvas, Vec2 centre, float size) const {
  const EmblemFrame f{centre, size};
  const float outline = f(0.018f);
  const Shape head = Shapes::Ellipse(f(0, 0.05f), f(0.4f), f(0.33f));
  const Shape leftEar =
      Shapes::Polygon(f.Points({{-0.38f, -0.06f}, {-0.32f, -0.42f}, {-0.08f, -0.24f}}))
          .Grown(f(0.03f));
  // Mirrored across the centre line, so a change to the left ear carries over to the right.
  const Shape rightEar = leftEar.Scaled(-1, 1, centre);
  // The smooth union melts the ears into the skull. Everything clipped to the fur later uses this
  // one silhouette.
  const Shape whole = head.SmoothUnion(leftEar.Union(rightEar), f(0.05f));
  canvas.Shadow(whole, {0, f(0.03f)}, f(0.03f), Look::kShadow);
  // The outline is a larger copy in ink laid under the fur, so it has to be filled first.
  canvas.Fill(whole.Grown(outline), Look::kInk);
  canvas.Fill(whole,
              Paint::Radial(f(-0.1f, -0.1f), f(0.55f), fur.Lighter(0.25f), fur.Darker(0.05f)));
  switch (markings) {
    case Markings::Plain:
      break;
    case Markings::Tabby:
      for (float x : {-0.07f, 0.0f, 0.07f}) {
        canvas.Fill(Shapes::Capsule(f(x, -0.24f), f(x * 0.6f, -0.12f), f(0.022f)).Intersect(whole),
                    second);
      }
      for (float side : {-1.0f, 1.0f}) {
        // Cheek stripes start at 0.42, beyond the head's half width of 0.4, and the clip ends them
        // exactly at the fur's edge.
        for (float y : {0.02f, 0.1f}) {
          canvas.Fill(Shapes::Capsule(f(side * 0.42f, y), f(side * 0.3f, y + 0.02f), f(0.02f))
                          .Intersect(whole),
                      second);
        }
      }
      break;
    case Markings::Patch:
      canvas.Fill(Shapes::Circle(f(0.2f, -0.16f), f(0.2f)).Union(rightEar).Intersect(whole),
                  second);
      break;
    case Markings::Mask:
      canvas.Fill(Shapes::Ellipse(f(0, 0.16f), f(0.22f), f(0.17f)).Intersect(whole), second);
      break;
  }
  const Ink pink = Ink::Hex(0xFFA8B8);
  // The inner ears are written out for both sides, so keep the two in step by hand.
  canvas.Fill(Shapes::Polygon(f.Points({{-0.33f, -0.1f}, {-0.3f, -0.34f}, {-0.15f, -0.22f}})),
              pink);
  canvas.Fill(Shapes::Polygon(f.Points({{0.33f, -0.1f}, {0.3f, -0.34f}, {0.15f, -0.22f}})), pink);
  canvas.FillSoft(Shapes::Circle(f(-0.24f, 0.14f), f(0.05f)), pink.WithAlpha(0.6f), f(0.03f));
  canvas.FillSoft(Shapes::Circle(f(0.24f, 0.14f), f(0.05f)), pink.WithAlpha(0.6f), f(0.03f));
  auto openEye = [&](float x) {
    // The coloured ellipse sits 0.01 lower than the ink one, which makes a heavy upper lid: the
    // rim is 0.025 at the top and 0.005 at the bottom.
    canvas.Fill(Shapes::Ellipse(f(x, 0.0f), f(0.07f), f(0.085f)), Look::kInk);
    canvas.Fill(Shapes::Ellipse(f(x, 0.01f), f(0.055f), f(0.07f)), eyeColour);
    canvas.Fill(Shapes::Ellipse(f(x, 0.01f), f(0.022f), f(0.06f)), Look::kInk);
    canvas.Fill(Shapes::Circle(f(x - 0.02f, -0.03f), f(0.018f)), Look::kWhite);
  };
  auto closedEye = [&](float x) {
    // With y pointing down, angles around 1.5 pi lie above the centre, so the closed eye arches
    // upwards.
    canvas.Fill(Shapes::Arc(f(x, 0.04f), f(0.06f), kPi * 1.15f, kPi * 1.85f, f(0.016f)),
                Look::kInk);
  };
  switch (eyes) {
    case Eyes::Open:
      openEye(-0.15f);
      openEye(0.15f);
      break;
    case Eyes::Happy:
      closedEye(-0.15f);
      closedEye(0.15f);
      break;
    case Eyes::Wink:
      openEye(-0.15f);
      closedEye(0.15f);
      break;
  }
  canvas.Fill(
      Shapes::Polygon(f.Points({{-0.045f, 0.1f}, {0.045f, 0.1f}, {0, 0.15f}})).Grown(f(0.008f)),
      Ink::Hex(0xE86A80));
  // The two arcs hang below their centres and meet at x = 0, under the nose.
  canvas.Fill(Shapes::Arc(f(-0.04f, 0.16f), f(0.04f), 0.1f, kPi * 0.9f, f(0.01f)), Look::kInk);
  canvas.Fill(Shapes::Arc(f(0.04f, 0.16f), f(0.04f), 0.1f, kPi * 0.9f, f(0.01f)), Look::kInk);
  for (float side : {-1.0f, 1.0f}) {
    for (float dy : {-0.03f, 0.02f}) {
      // Whiskers fan out: the pair is 0.025 apart at the inner end and 0.08 at the outer. They
      // aren't clipped, so they reach past the fur.
      canvas.Fill(Shapes::Capsule(f(side * 0.2f, 0.13f + dy * 0.5f),
                                  f(side * 0.44f, 0.1f + dy * 1.6f), f(0.006f)),
                  Look::kInk.WithAlpha(0.7f));
    }
  }
  switch (wear) {
    case Wear::None:
      break;
    case Wear::Bell: {
      // A band hugging the chin, flatter than the jaw so it reads as a
      // collar and not as a grin.
      const Shape collar = Shapes::Arc(f(0, -0.26f), f(0.63f), kPi * 0.39f, kPi * 0.61f, f(0.035f));
      // The arc's lowest point is at -0.26 + 0.63 = 0.37, just above the chin at 0.38.
      canvas.Fill(collar.Grown(outline), Look::kInk);
      canvas.Fill(collar, Ink::Hex(0xE8504A));
      const Shape bell = Shapes::Circle(f(0, 0.36f), f(0.055f));
      canvas.Fill(bell.Grown(outline), Look::kInk);
      canvas.Fill(bell,
                  Paint::Radial(f(-0.02f, 0.34f), f(0.07f), Ink::Hex(0xFFF0A0), Look::kGoldDeep));
      break;
    }
    case Wear::Bow: {
      // Both loops share the corner at (0.18, -0.3), and the knot drawn last covers that joint.
      const Shape bow =
          Shapes::Polygon(f.Points({{0.18f, -0.3f}, {0.06f, -0.4f}, {0.06f, -0.2f}}))
              .Union(Shapes::Polygon(f.Points({{0.18f, -0.3f}, {0.3f, -0.4f}, {0.3f, -0.2f}})))
              .Grown(f(0.025f));
      canvas.Fill(bow.Grown(outline), Look::kInk);
      canvas.Fill(bow, Ink::Hex(0xFF7AA8));
      canvas.Fill(Shapes::Circle(f(0.18f, -0.3f), f(0.035f)), Ink::Hex(0xE8508A));
      break;
    }
  }
}

}  // namespace tritile::content
