#pragma once

#include <cstdint>

#include <SDL.h>

namespace tritile::platform {

// Small pictures drawn in code: the stand-in for a sprite nobody painted,
// and the soft shapes of particles and bolts. Each returns a new RGBA
// surface (straight alpha) that the caller frees.
class Shapes {
 public:
  // A flat rounded rectangle, corners a fifth of the shorter side.
  static SDL_Surface* RoundedRect(int width, int height, SDL_Color color);
  // A round dot fading from its centre to nothing at its edge.
  static SDL_Surface* SoftDot(int diameter);
  // A strip whose alpha peaks along its middle row: drawn across a line it
  // gives a glow that fades to both sides.
  static SDL_Surface* GlowStrip(int height);
  // A pastel colour picked by the key, so that different missing sprites
  // look different.
  static SDL_Color KeyColor(std::uint32_t hash);
};

}  // namespace tritile::platform
