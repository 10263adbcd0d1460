#pragma once

#include <cstdint>

#include <SDL.h>

namespace tritile::platform {

// The stand-in for a sprite nobody painted: a new RGBA surface (straight
// alpha) that the caller frees.
class Shapes {
 public:
  // A flat rounded rectangle, corners a fifth of the shorter side.
  static SDL_Surface* RoundedRect(int width, int height, SDL_Color color);
  // A pastel colour picked by the key, so that different missing sprites
  // look different.
  static SDL_Color KeyColor(std::uint32_t hash);
};

}  // namespace tritile::platform
