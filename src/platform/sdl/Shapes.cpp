#include "platform/sdl/Shapes.h"

#include <algorithm>
#include <cmath>

namespace tritile::platform {

namespace {

SDL_Surface* NewSurface(int width, int height) {
  // At least one pixel each way, so a zero or negative size still yields a surface.
  return SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
}

void Put(SDL_Surface* s, int x, int y, SDL_Color c, float alpha) {
  auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
  std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * static_cast<float>(c.a) + 0.5f);
}

}  // namespace

SDL_Surface* Shapes::RoundedRect(int width, int height, SDL_Color color) {
  SDL_Surface* s = NewSurface(width, height);
  if (!s) return nullptr;
  float radius = static_cast<float>(std::min(s->w, s->h)) * 0.2f;
  float w = static_cast<float>(s->w);
  float h = static_cast<float>(s->h);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      float px = static_cast<float>(x) + 0.5f;
      float py = static_cast<float>(y) + 0.5f;
      // Distance outside the rectangle shrunk by the radius, antialiased.
      float dx = std::max({radius - px, px - (w - radius), 0.0f});
      float dy = std::max({radius - py, py - (h - radius), 0.0f});
      // Negative inside, positive outside. In a 100 x 100 square the radius is 20: the corner
      // pixel's centre has dx = dy = 19.5, so it lies about 7.6 outside and gets alpha 0, while a
      // pixel midway along an edge is at -0.5 and stays opaque.
      float outside = std::sqrt(dx * dx + dy * dy) - radius;
      Put(s, x, y, color, 0.5f - outside);
    }
  }
  return s;
}

SDL_Color Shapes::KeyColor(std::uint32_t hash) {
  // A hue from the hash, kept light so that tints on top still read.
  float hue = static_cast<float>(hash % 360u);
  // Each channel runs from 140 to 229, and the shifts set the three apart around the hue circle.
  // Hue 0 gives (229, 140, 140), a light red.
  auto channel = [hue](float shift) {
    float k = std::fmod(hue / 60.0f + shift, 6.0f);
    float v = 1.0f - std::max(0.0f, std::min({k, 4.0f - k, 1.0f}));
    return static_cast<Uint8>(255.0f * (0.55f + 0.35f * v));
  };
  return {channel(5.0f), channel(3.0f), channel(1.0f), 255};
}

}  // namespace tritile::platform
