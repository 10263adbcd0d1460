/*
 * Turns local shapes into pixels with the given matrix and hands them to the SDL renderer. Quad
 * takes a plain rectangle copy or fill when the matrix neither rotates nor mirrors, and otherwise
 * passes four transformed corners to PixelQuad. Fan builds its triangles in vertices_ and
 * indices_, which are kept between calls only to reuse their memory. Colour and alpha modulation
 * stay on an SDL texture after a draw, so the textured copies set both before they draw.
 */
#include "platform/sdl/GeometryPainter.h"

#include <algorithm>
#include <cmath>

namespace tritile::platform {

SDL_Color GeometryPainter::ToSdl(engine::Color c, float alpha) {
  // Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 gives 255.5, cut to 255. The clamp
  // keeps the value within a byte.
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
}

void GeometryPainter::PixelQuad(SDL_Texture* texture, const engine::Vec2 (&corners)[4], SDL_FRect uv, SDL_Color color) {
  const float u[4] = {uv.x, uv.x + uv.w, uv.x + uv.w, uv.x};
  const float v[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
  SDL_Vertex verts[4];
  for (int i = 0; i < 4; ++i) {
    verts[i].position = {corners[i].x, corners[i].y};
    verts[i].color = color;
    verts[i].tex_coord = {u[i], v[i]};
  }
  // Two triangles that share the diagonal from top-left to bottom-right.
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, verts, 4, kIndices, 6);
}

void GeometryPainter::Copy(SDL_Texture* texture, const SDL_Rect& to, bool opaque) {
  // Quad may have left a tint or transparency on this texture.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, texture, nullptr, &to);
}

void GeometryPainter::Quad(const engine::Affine2& toPixel, SDL_Texture* texture, engine::Rect local, SDL_FRect uv, SDL_Color color) {
  engine::Vec2 h = local.size * 0.5f;
  engine::Vec2 c = local.center;
  // Upright and unmirrored, as almost everything is: a plain copy is several
  // times faster than triangles in the software renderer.
  if (std::fabs(toPixel.b) < 1e-6f && std::fabs(toPixel.c) < 1e-6f && toPixel.a > 0.0f && toPixel.d < 0.0f) {
    engine::Vec2 topLeft = toPixel.Apply({c.x - h.x, c.y + h.y});
    engine::Vec2 bottomRight = toPixel.Apply({c.x + h.x, c.y - h.y});
    SDL_FRect to{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    if (!texture) {
      SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
      // The fill uses the renderer's current draw blend mode, which the caller has to set for
      // translucent colours.
      SDL_RenderFillRectF(renderer_, &to);
      return;
    }
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture fractions become whole texels: 0.25 of 128 is 32. The width and height are at least
    // 1, so a very thin slice does not vanish.
    SDL_Rect from{static_cast<int>(std::lround(uv.x * static_cast<float>(tw))),
                  static_cast<int>(std::lround(uv.y * static_cast<float>(th))),
                  std::max(1, static_cast<int>(std::lround(uv.w * static_cast<float>(tw)))),
                  std::max(1, static_cast<int>(std::lround(uv.h * static_cast<float>(th))))};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyF(renderer_, texture, &from, &to);
    return;
  }
  const engine::Vec2 corners[4] = {toPixel.Apply({c.x - h.x, c.y + h.y}), toPixel.Apply({c.x + h.x, c.y + h.y}),
                           toPixel.Apply({c.x + h.x, c.y - h.y}), toPixel.Apply({c.x - h.x, c.y - h.y})};
  PixelQuad(texture, corners, uv, color);
}

void GeometryPainter::Fan(const engine::Affine2& toPixel, SDL_Texture* texture, const std::vector<engine::Vec2>& local,
                          const std::vector<engine::Vec2>& uv, SDL_Color color) {
  // Fewer than three points enclose no area. uv must be at least as long as local, since both are
  // read with the same index.
  if (local.size() < 3) return;
  vertices_.clear();
  indices_.clear();
  for (std::size_t i = 0; i < local.size(); ++i) {
    engine::Vec2 p = toPixel.Apply(local[i]);
    vertices_.push_back({{p.x, p.y}, color, {uv[i].x, uv[i].y}});
  }
  // Five points give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4). This fills the shape
  // properly only if the first point sees the whole outline, as in a convex one.
  for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) {
    indices_.insert(indices_.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

}  // namespace tritile::platform
