/*
 * Computes the slab's outline from the canvas size alone and paints it from back to front: shadow,
 * lower edge, face, then the light and dark rims.
 */
#include "content/pictures/TileFace.h"

#include <algorithm>

#include "content/pictures/Look.h"
#include "content/pictures/Shapes.h"

namespace tritile::content {

Shape TileFace::Body(const Canvas& canvas) {
  const Vec2 c = canvas.Centre();
  const float w = canvas.Width();
  const float h = canvas.Height();
  // Room at the bottom for the edge and the shadow; the picture on the
  // face is set a little high to match.
  return Shapes::RoundedRect({c.x, h * 0.465f}, {w * 0.455f, h * 0.425f}, std::min(w, h) * 0.15f);
}

float TileFace::EdgeDepth(const Canvas& canvas) {
  return canvas.Height() * 0.055f;
}

void TileFace::Paint(Canvas& canvas, Ink top, Ink bottom, Ink edge) {
  const Shape body = Body(canvas);
  const float depth = EdgeDepth(canvas);
  const ShapeBounds& b = body.Bounds();
  const float h = b.bottom - b.top;
  canvas.Shadow(body, {0, depth * 1.1f}, h * 0.04f, Look::kShadow);
  const Shape base = body.Moved({0, depth});
  canvas.Fill(base, Paint::Linear({0, b.top + depth}, {0, b.bottom + depth}, edge.Lighter(0.15f),
                                  edge.Darker(0.12f)));
  // Covers the base except for the strip of `depth` at the bottom, which reads as the slab's
  // thickness.
  canvas.Fill(body, Paint::Linear({0, b.top}, {0, b.bottom}, top, bottom));
  // Shifted down, the white lights the upper rim; shifted up, the edge colour shades the lower
  // one.
  canvas.InnerShadow(body, {0, h * 0.03f}, h * 0.015f, Look::kWhite.WithAlpha(0.7f));
  canvas.InnerShadow(body, {0, -h * 0.025f}, h * 0.02f, edge.WithAlpha(0.35f));
}

}  // namespace tritile::content
