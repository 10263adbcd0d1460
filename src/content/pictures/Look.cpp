/*
 * Derives shading from a shape's bounds or a grown copy of it, so the same look fits bodies of
 * different sizes.
 */
#include "content/pictures/Look.h"

#include <algorithm>

#include "content/pictures/Shapes.h"

namespace tritile::content {

Paint Look::TopLit(const Shape& shape, Ink colour, float light, float dark) {
  const ShapeBounds& b = shape.Bounds();
  return Paint::Linear({0, b.top}, {0, b.bottom}, colour.Lighter(light), colour.Darker(dark));
}

void Look::Gloss(Canvas& canvas, const Shape& body, float strength) {
  const ShapeBounds& b = body.Bounds();
  const float h = b.bottom - b.top;
  const float inset = std::min(b.right - b.left, h) * 0.08f;
  const Shape upper =
      body.Grown(-inset).Intersect(Shapes::HalfPlane({0, b.top + h * 0.48f}, {0, 1}));
  canvas.Fill(upper, Paint::Linear({0, b.top}, {0, b.top + h * 0.5f}, kWhite.WithAlpha(strength),
                                   kWhite.WithAlpha(strength * 0.15f)));
}

void Look::Outlined(Canvas& canvas, const Shape& shape, const Paint& paint, float outline) {
  // The larger ink copy must go first; the outline is what remains visible around the shape.
  canvas.Fill(shape.Grown(outline), kInk);
  canvas.Fill(shape, paint);
}

}  // namespace tritile::content
