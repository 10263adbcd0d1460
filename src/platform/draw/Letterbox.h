#pragma once

#include "engine/Math.h"

namespace tritile::platform {

// Where the 1080 x 1920 canvas sits in a drawable of any size: scaled as
// large as fits with its aspect kept, centred, the rest left as bars.
// Canvas points have their origin at the canvas centre and y up; pixels
// have theirs at the top-left corner and y down.
class Letterbox {
 public:
  Letterbox() : Letterbox(1080, 1920) {}
  Letterbox(int pixelWidth, int pixelHeight);

  // Pixels per canvas unit.
  float scale() const { return scale_; }
  // The canvas area in pixels.
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const;
  float height() const;

  engine::Vec2 CanvasToPixel(engine::Vec2 canvasPoint) const;
  engine::Vec2 PixelToCanvas(engine::Vec2 pixel) const;
  // Whether a pixel falls on the canvas rather than on a bar.
  bool OnCanvas(engine::Vec2 pixel) const;

 private:
  float scale_ = 1.0f;
  float left_ = 0.0f;
  float top_ = 0.0f;
};

}  // namespace tritile::platform
