#pragma once

#include <vector>

#include <SDL.h>

#include "engine/Math.h"

namespace tritile::platform {

// Draws textured, tinted polygons through SDL_RenderGeometry, with the
// object's transform already folded into a local-to-pixel matrix, so
// rotation and scale cost nothing extra.
class GeometryPainter {
 public:
  explicit GeometryPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // A quad given by its local rectangle and the part of the texture on it
  // (u from left to right, v from top to bottom).
  void Quad(const engine::Affine2& toPixel, SDL_Texture* texture, engine::Rect local, SDL_FRect uv, SDL_Color color);
  // A fan around the first point; points and texture coordinates pair up.
  void Fan(const engine::Affine2& toPixel, SDL_Texture* texture, const std::vector<engine::Vec2>& local,
           const std::vector<engine::Vec2>& uv, SDL_Color color);
  // A quad from pixel corners (top-left, top-right, bottom-right, bottom-left).
  void PixelQuad(SDL_Texture* texture, const engine::Vec2 (&corners)[4], SDL_FRect uv, SDL_Color color);
  // The whole texture at a whole-pixel rectangle, untinted; unscaled when
  // the rectangle is the texture's size, the cheapest draw there is. An
  // opaque texture is copied without blending, which looks the same.
  void Copy(SDL_Texture* texture, const SDL_Rect& to, bool opaque);

  static SDL_Color ToSdl(engine::Color color, float alpha);

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace tritile::platform
