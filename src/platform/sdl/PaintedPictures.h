#pragma once

#include <string_view>

#include <SDL.h>

namespace tritile::platform {

// The pictures our own painter draws (buttons, panels, backgrounds, icons)
// as SDL surfaces.
class PaintedPictures {
 public:
  // A new RGBA surface of the key at that size, or null for a key the
  // painter does not know.
  static SDL_Surface* Paint(std::string_view spriteKey, int width, int height);
};

}  // namespace tritile::platform
