#pragma once

#include <string_view>

#include <SDL.h>

#include "content/pictures/RgbaImage.h"

namespace tritile::platform {

// The pictures our own painter draws (buttons, panels, backgrounds, icons)
// and the effects' soft shapes as SDL surfaces.
class PaintedPictures {
 public:
  // A new RGBA surface of the key at that size, or null for a key the
  // painter does not know.
  static SDL_Surface* Paint(std::string_view spriteKey, int width, int height);
  // A new RGBA surface with the picture's pixels; null for an empty one.
  static SDL_Surface* ToSurface(const content::RgbaImage& image);
};

}  // namespace tritile::platform
