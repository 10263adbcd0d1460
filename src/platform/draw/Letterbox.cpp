/*
 * Fits the canvas into a drawable and converts points between the two. The constructor fixes scale
 * and offsets once, and the conversions are exact inverses apart from rounding.
 */
#include "platform/draw/Letterbox.h"

#include <algorithm>

#include "engine/World.h"

namespace tritile::platform {

Letterbox::Letterbox(int pixelWidth, int pixelHeight) {
  // A side of zero counts as one pixel, which keeps the scale above zero for the division in
  // PixelToCanvas.
  float w = static_cast<float>(std::max(pixelWidth, 1));
  float h = static_cast<float>(std::max(pixelHeight, 1));
  // The tighter side decides: 1080 x 2400 gives scale 1 and bars of 240 above and below.
  scale_ = std::min(w / engine::World::kCanvasWidth, h / engine::World::kCanvasHeight);
  left_ = (w - engine::World::kCanvasWidth * scale_) * 0.5f;
  top_ = (h - engine::World::kCanvasHeight * scale_) * 0.5f;
}

float Letterbox::width() const { return engine::World::kCanvasWidth * scale_; }
float Letterbox::height() const { return engine::World::kCanvasHeight * scale_; }

engine::Vec2 Letterbox::CanvasToPixel(engine::Vec2 p) const {
  return {left_ + (p.x + engine::World::kCanvasWidth * 0.5f) * scale_,
          top_ + (engine::World::kCanvasHeight * 0.5f - p.y) * scale_};
}

engine::Vec2 Letterbox::PixelToCanvas(engine::Vec2 pixel) const {
  return {(pixel.x - left_) / scale_ - engine::World::kCanvasWidth * 0.5f,
          engine::World::kCanvasHeight * 0.5f - (pixel.y - top_) / scale_};
}

// Left and top edges belong to the canvas, right and bottom do not.
bool Letterbox::OnCanvas(engine::Vec2 pixel) const {
  return pixel.x >= left_ && pixel.x < left_ + width() && pixel.y >= top_ && pixel.y < top_ + height();
}

}  // namespace tritile::platform
