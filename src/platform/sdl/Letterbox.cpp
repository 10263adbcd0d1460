/*
 * Fits the world's canvas into a pixel area of any shape at one uniform scale, centred, with the
 * leftover space split evenly into bars. The constructor fixes the scale and offsets; the two
 * conversions then undo each other, between canvas units (origin in the centre, y up) and pixels
 * (origin top left, y down).
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Letterbox::Letterbox(int pixelWidth, int pixelHeight) {
  // A size below 1 counts as 1, which keeps the scale positive, so PixelToCanvas can divide by it.
  float w = static_cast<float>(std::max(pixelWidth, 1));
  float h = static_cast<float>(std::max(pixelHeight, 1));
  scale_ = std::min(w / World::kCanvasWidth, h / World::kCanvasHeight);
  left_ = (w - World::kCanvasWidth * scale_) * 0.5f;
  top_ = (h - World::kCanvasHeight * scale_) * 0.5f;
}

float Letterbox::width() const { return World::kCanvasWidth * scale_; }
float Letterbox::height() const { return World::kCanvasHeight * scale_; }

Vec2 Letterbox::CanvasToPixel(Vec2 p) const {
  return {left_ + (p.x + World::kCanvasWidth * 0.5f) * scale_,
          top_ + (World::kCanvasHeight * 0.5f - p.y) * scale_};
}

Vec2 Letterbox::PixelToCanvas(Vec2 pixel) const {
  return {(pixel.x - left_) / scale_ - World::kCanvasWidth * 0.5f,
          World::kCanvasHeight * 0.5f - (pixel.y - top_) / scale_};
}

// The left and top edges count as canvas, the right and bottom ones do not.
bool Letterbox::OnCanvas(Vec2 pixel) const {
  return pixel.x >= left_ && pixel.x < left_ + width() && pixel.y >= top_ && pixel.y < top_ + height();
}

}  // namespace engine
