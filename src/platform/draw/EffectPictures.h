#pragma once

#include "content/pictures/RgbaImage.h"

namespace tritile::platform {

// The soft shapes particles and bolts are drawn with, white with the shape
// in their alpha (straight), tinted when drawn.
class EffectPictures {
 public:
  // A round dot fading from its centre to nothing at its edge.
  static content::RgbaImage SoftDot(int diameter);
  // A strip four pixels wide whose alpha peaks along its middle row: drawn
  // across a line it gives a glow that fades to both sides.
  static content::RgbaImage GlowStrip(int height);

  static constexpr int kDotDiameter = 64;
  static constexpr int kGlowHeight = 32;
};

}  // namespace tritile::platform
