/*
 * Paints a coin as a stack of discs, with a star or a paw raised in the middle. Each disc is
 * smaller than the one below or moved against it, so the order of the fills leaves the side, the
 * rim, a groove and the face visible. All lengths scale with the canvas's shorter side.
 */
#include "content/pictures/CoinFace.h"

#include <algorithm>

#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {

void CoinFace::Paint(Canvas& canvas, Mark mark) {
  const Vec2 c = canvas.Centre();
  const float r = std::min(canvas.Width(), canvas.Height()) * 0.43f;
  // Lifted by 0.06r because the side and the shadow hang below. With the shadow's offset and blur
  // the lowest reach is -0.06 + 1 + 0.14 + 0.08 = 1.16r, or 0.499 of the shorter side.
  const Vec2 top{c.x, c.y - r * 0.06f};
  canvas.Shadow(Shapes::Circle(top, r), {0, r * 0.14f}, r * 0.08f, Look::kShadow);
  canvas.Fill(Shapes::Circle({top.x, top.y + r * 0.1f}, r), Ink::Hex(0xB06F12));
  canvas.Fill(Shapes::Circle(top, r), Paint::Linear({0, top.y - r}, {0, top.y + r},
                                                    Ink::Hex(0xFFE27A), Ink::Hex(0xE8A22A)));
  // The gradient runs against the rim's, dark at the top, so this ring looks sunk.
  canvas.Fill(
      Shapes::Circle(top, r * 0.76f),
      Paint::Linear({0, top.y - r}, {0, top.y + r}, Ink::Hex(0xE9A02C), Ink::Hex(0xFFD95C)));
  canvas.Fill(Shapes::Circle(top, r * 0.68f),
              Paint::Radial({top.x - r * 0.25f, top.y - r * 0.3f}, r, Ink::Hex(0xFFEA90),
                            Ink::Hex(0xF5B83A)));
  const Ink relief = Ink::Hex(0xD08A1C);
  if (mark == Mark::Star) {
    const Shape star = Shapes::Star(top, r * 0.42f, r * 0.19f, 5, 0).Grown(r * 0.03f);
    canvas.Fill(star.Moved({0, r * 0.05f}), relief);
    canvas.Fill(star, Ink::Hex(0xFFF1B0));
  } else {
    const float s = r * 0.13f;
    Shape paw = Shapes::Ellipse({top.x, top.y + s * 1.3f}, s * 1.8f, s * 1.4f);
    for (const auto& [x, y] : {std::pair{-2.2f, -0.6f}, std::pair{-0.8f, -2.1f},
                               std::pair{0.8f, -2.1f}, std::pair{2.2f, -0.6f}}) {
      paw = paw.Union(Shapes::Ellipse({top.x + x * s, top.y + y * s}, s * 0.75f, s * 0.95f));
    }
    canvas.Fill(paw.Moved({0, r * 0.05f}), relief);
    canvas.Fill(paw, Ink::Hex(0xFFF1B0));
  }
  // The shine: a soft white crescent on the upper left of the rim.
  canvas.Fill(Shapes::Arc(top, r * 0.88f, 3.5f, 4.6f, r * 0.06f), Look::kWhite.WithAlpha(0.75f));
  canvas.Fill(Shapes::Circle({top.x + r * 0.45f, top.y - r * 0.55f}, r * 0.07f),
              Look::kWhite.WithAlpha(0.85f));
}

}  // namespace tritile::content
