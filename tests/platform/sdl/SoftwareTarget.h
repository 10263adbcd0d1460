#pragma once

#include <cstdint>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Math.h"

namespace tritile::testing {

// A software renderer drawing into a plain surface: no display, no window,
// and pixels that can be read straight back.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height) {
    TTF_Init();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Color Pixel(int x, int y) const {
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace tritile::testing
