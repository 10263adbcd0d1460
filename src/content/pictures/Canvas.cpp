/*
 * Paints shapes into a float buffer of premultiplied RGBA and turns it into 8-bit straight RGBA at
 * the end. Fill, FillSoft, Shadow and Stroke all end up in Sweep, which reads a shape's signed
 * distance, negative inside, and turns it into coverage. Sweep, InnerShadow and FillAll write
 * through Blend, so the order of calls is the stacking order. Recolour and Composite work directly
 * on the finished pixels. Shapes are given in picture units, while distances are compared in
 * pixels.
 */
#include "content/pictures/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tritile::content {
namespace {

float SmoothStep(float edge0, float edge1, float x) {
  // The edges must differ or this divides by zero. Callers pass -soft and soft with soft at least
  // 0.5, so the gap is never under one pixel.
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A stray NaN from a degenerate shape becomes nothing rather than garbage.
std::uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;
  return static_cast<std::uint8_t>(std::min(v, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Negative sizes become zero and leave an empty buffer. The unit stays at least 1 even then, so
// the many divisions by it hold. Members are set in declaration order, which unit_ and pixels_
// rely on to read the sizes.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      unit_(static_cast<float>(std::max(1, std::min(width_, height_)))),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0.0f) {}

template <typename Visit>
void Canvas::ForEachPixel(const ShapeBounds& bounds, float margin, Visit&& visit) {
  const ShapeBounds box = bounds.Grown(margin);
  // The box is rounded outwards with a pixel to spare, then clamped to the canvas, which keeps
  // every index inside the buffer. Left 0.25 at 100 pixels per unit gives column 24.
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left * unit_)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.right * unit_)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top * unit_)) - 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.bottom * unit_)) + 1);
  const float step = 1.0f / unit_;
  for (int y = y0; y < y1; ++y) {
    const float py = (static_cast<float>(y) + 0.5f) * step;
    std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x0)) *
                        4;
    for (int x = x0; x < x1; ++x, index += 4)
      visit(index, Vec2{(static_cast<float>(x) + 0.5f) * step, py});
  }
}

inline void Canvas::Blend(std::size_t index, const Ink& ink, float coverage) {
  // The ink comes in with straight colour and is premultiplied here by its final alpha.
  // Half-covering an opaque pixel keeps half of the old colour, and alpha stays 0.5 + 1 * 0.5 = 1.
  const float a = std::min(ink.a * coverage, 1.0f);
  if (!(a > 0.0f)) return;  // NaN included: it would stain the pixel for good
  const float keep = 1.0f - a;
  float* px = &pixels_[index];
  px[0] = ink.r * a + px[0] * keep;
  px[1] = ink.g * a + px[1] * keep;
  px[2] = ink.b * a + px[2] * keep;
  px[3] = a + px[3] * keep;
}

template <typename Coverage>
void Canvas::Sweep(const Shape& shape, float edge, const Paint& paint, Coverage&& coverage,
                   float opacity) {
  const ShapeBounds box = shape.Bounds().Grown(edge / unit_);
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left * unit_)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.right * unit_)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top * unit_)) - 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.bottom * unit_)) + 1);
  const float step = 1.0f / unit_;
  const bool solid = paint.IsSolid();
  // For a solid paint this one sample serves the whole shape. Other paints are sampled again at
  // every pixel.
  const Ink ink = paint.At({});
  for (int y = y0; y < y1; ++y) {
    const float py = (static_cast<float>(y) + 0.5f) * step;
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    int x = x0;
    while (x < x1) {
      const Vec2 p{(static_cast<float>(x) + 0.5f) * step, py};
      const float d = shape.Distance(p) * unit_;  // in pixels
      // The field is (close to) a true distance, so a pixel `d` away from
      // the edge has that many pixels of its own kind beside it: skip the
      // field there, with a margin for the estimated fields.
      const int run = std::max(0, static_cast<int>((std::fabs(d) - edge) * kTrust));
      if (d >= edge) {
        x += 1 + run;
        continue;
      }
      // Deep inside, one coverage value serves the whole run. With d = -10 and edge 0.5 the run is
      // 9.5 * 0.8 cut to 7, so eight pixels are filled from one distance. Within the edge band it
      // advances a single pixel.
      const int end = d <= -edge ? std::min(x1, x + 1 + run) : x + 1;
      const float c = coverage(d) * opacity;
      if (solid) {
        for (; x < end; ++x) Blend((row + static_cast<std::size_t>(x)) * 4, ink, c);
      } else {
        for (; x < end; ++x)
          Blend((row + static_cast<std::size_t>(x)) * 4,
                paint.At({(static_cast<float>(x) + 0.5f) * step, py}), c);
      }
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, float opacity) {
  // A linear ramp one pixel wide across the edge: the covered share of a
  // pixel cut by a straight edge through it, close enough for curves.
  Sweep(
      shape, 0.5f, paint, [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }, opacity);
}

void Canvas::FillSoft(const Shape& shape, const Paint& paint, float blur, float opacity) {
  // Half a pixel is the least softness, so a blur of zero still gives a smooth edge and SmoothStep
  // gets two distinct ends.
  const float soft = std::max(blur * unit_, 0.5f);
  Sweep(
      shape, soft, paint, [soft](float d) { return 1.0f - SmoothStep(-soft, soft, d); }, opacity);
}

// Covers the whole moved shape, not just the part that sticks out, so call it before painting the
// shape itself.
void Canvas::Shadow(const Shape& shape, Vec2 offset, float blur, Ink ink) {
  FillSoft(shape.Moved(offset), ink, blur);
}

void Canvas::InnerShadow(const Shape& shape, Vec2 offset, float blur, Ink ink) {
  const float soft = std::max(blur * unit_, 0.5f);
  const ShapeBounds& box = shape.Bounds();
  const int x0 = std::max(0, static_cast<int>(std::floor(box.left * unit_)) - 1);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box.right * unit_)) + 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(box.top * unit_)) - 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box.bottom * unit_)) + 1);
  const float step = 1.0f / unit_;
  for (int y = y0; y < y1; ++y) {
    const float py = (static_cast<float>(y) + 0.5f) * step;
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    for (int x = x0; x < x1;) {
      const Vec2 p{(static_cast<float>(x) + 0.5f) * step, py};
      const float inside = shape.Distance(p) * unit_;
      // From half a pixel outside, coverage is zero, so the jump is measured from there and
      // shortened by kTrust.
      if (inside >= 0.5f) {
        x += 1 + static_cast<int>((inside - 0.5f) * kTrust);
        continue;
      }
      // Deep under the moved shape nothing shows: skip ahead as in Sweep.
      const float moved = shape.Distance(p - offset) * unit_;
      if (moved <= -soft) {
        // The jump follows the smaller of the two depths. With moved = -12, soft = 2 and inside =
        // -6.5 that is min(10, 6) * 0.8, cut to 4, so x advances by 5. Near the edge it can turn
        // negative, hence the floor of zero.
        x += 1 + std::max(0, static_cast<int>(std::min(-moved - soft, -inside - 0.5f) * kTrust));
        continue;
      }
      // Product of being inside the shape and being outside the moved one, so the ink stays within
      // the outline and fades over the blur.
      Blend((row + static_cast<std::size_t>(x)) * 4, ink,
            std::clamp(0.5f - inside, 0.0f, 1.0f) * SmoothStep(-soft, soft, moved));
      ++x;
    }
  }
}

void Canvas::Stroke(const Shape& shape, float width, const Paint& paint) {
  Fill(shape.Outline(width * 0.5f), paint);
}

void Canvas::FillAll(const Paint& paint) {
  ForEachPixel({0, 0, Width(), Height()}, 0.0f,
               [&](std::size_t index, Vec2 p) { Blend(index, paint.At(p), 1.0f); });
}

void Canvas::Recolour(const std::function<Ink(Ink)>& recolour) {
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    const float a = pixels_[i + 3];
    // Bare pixels have no colour to recover, and the next line would divide by zero.
    if (a <= 0.0f) continue;
    // The callback sees straight colour at alpha 1. Its returned alpha scales the coverage: 0.5 on
    // a pixel at 0.5 leaves 0.25, and returning 1 leaves coverage as it was.
    const Ink mapped = recolour({pixels_[i] / a, pixels_[i + 1] / a, pixels_[i + 2] / a, 1.0f});
    const float out = std::clamp(a * mapped.a, 0.0f, 1.0f);
    pixels_[i] = mapped.r * out;
    pixels_[i + 1] = mapped.g * out;
    pixels_[i + 2] = mapped.b * out;
    pixels_[i + 3] = out;
  }
}

void Canvas::Composite(const Canvas& layer, float opacity) {
  // Pixels are matched by index, so a layer of another size is ignored and this canvas stays
  // unchanged.
  if (layer.width_ != width_ || layer.height_ != height_) return;
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    // Layer colours are already premultiplied, so they need only the opacity, not another factor
    // of alpha.
    const float a = layer.pixels_[i + 3] * opacity;
    if (a <= 0.0f) continue;
    const float keep = 1.0f - a;
    for (std::size_t c = 0; c < 3; ++c)
      pixels_[i + c] = layer.pixels_[i + c] * opacity + pixels_[i + c] * keep;
    pixels_[i + 3] = a + pixels_[i + 3] * keep;
  }
}

RgbaImage Canvas::ToImage() const {
  RgbaImage image{width_, height_, std::vector<std::uint8_t>(pixels_.size())};
  for (std::size_t i = 0; i < pixels_.size(); i += 4) {
    const float a = pixels_[i + 3] > 0.0f ? std::min(pixels_[i + 3], 1.0f) : 0.0f;
    // Undoes the premultiplying: colour 0.25 at alpha 0.5 becomes 0.5, stored as 128. Zero alpha
    // gets a factor of zero instead of a division.
    const float inverse = a > 0.0f ? 1.0f / a : 0.0f;
    image.rgba[i + 3] = ToByte(a);
    // A pixel too faint to show keeps no colour: scaled or filtered, a
    // coloured transparent pixel would bleed a fringe into its neighbours.
    if (image.rgba[i + 3] == 0) continue;
    for (std::size_t c = 0; c < 3; ++c) image.rgba[i + c] = ToByte(pixels_[i + c] * inverse);
  }
  return image;
}

}  // namespace tritile::content
