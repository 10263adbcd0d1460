#pragma once

#include <functional>
#include <vector>

#include "content/pictures/Ink.h"
#include "content/pictures/Paint.h"
#include "content/pictures/RgbaImage.h"
#include "content/pictures/Shape.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// A picture being painted, composited "source over" in premultiplied float.
// Painters work in picture units: the shorter side of the picture is one
// unit long, so a round shape stays round in a wide picture and every picture
// draws the same at any pixel size. Pixel centres sit at half pixels.
class Canvas {
 public:
  Canvas(int width, int height);

  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  float Width() const { return static_cast<float>(width_) / unit_; }
  float Height() const { return static_cast<float>(height_) / unit_; }
  Vec2 Centre() const { return {Width() * 0.5f, Height() * 0.5f}; }
  // Pixels per unit: a painter asking for "one pixel" of line uses 1/Unit().
  float Unit() const { return unit_; }

  // Anti-aliased over one pixel at the edge.
  void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
  // Soft edged: coverage falls from full to none across `blur` units
  // either side of the edge. Glows, shadows, smoke.
  void FillSoft(const Shape& shape, const Paint& paint, float blur, float opacity = 1.0f);
  void Shadow(const Shape& shape, Vec2 offset, float blur, Ink ink);
  // Darkens the inside of `shape` where the shape moved by `offset` no
  // longer covers it: the lip of a well or a pressed-in slot.
  void InnerShadow(const Shape& shape, Vec2 offset, float blur, Ink ink);
  void Stroke(const Shape& shape, float width, const Paint& paint);
  void FillAll(const Paint& paint);
  // Maps every painted pixel's ink through `recolour`, coverage kept.
  void Recolour(const std::function<Ink(Ink)>& recolour);
  void Composite(const Canvas& layer, float opacity = 1.0f);

  RgbaImage ToImage() const;

 private:
  // Visits the pixels of `bounds` grown by `margin` units, with their centres.
  template <typename Visit>
  void ForEachPixel(const ShapeBounds& bounds, float margin, Visit&& visit);
  // Fills `shape` with `coverage(distance in pixels)`, where coverage is
  // none from `edge` pixels outside and full from `edge` pixels inside.
  template <typename Coverage>
  void Sweep(const Shape& shape, float edge, const Paint& paint, Coverage&& coverage,
             float opacity);
  void Blend(std::size_t index, const Ink& ink, float coverage);

  static constexpr float kTrust = 0.8f;

  int width_;
  int height_;
  float unit_;
  std::vector<float> pixels_;  // premultiplied RGBA
};

}  // namespace tritile::content
