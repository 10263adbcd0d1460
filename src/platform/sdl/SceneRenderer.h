#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/ui/ColorRuns.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/GeometryPainter.h"
#include "platform/draw/EffectQuads.h"
#include "platform/draw/FillGeometry.h"
#include "platform/draw/Letterbox.h"
#include "platform/draw/ParticleField.h"
#include "platform/draw/ScenePainter.h"
#include "platform/draw/TextLayout.h"
#include "platform/draw/TextLayoutCache.h"
#include "platform/sdl/SpriteSource.h"
#include "platform/sdl/TextureCache.h"

namespace engine {
class GameObject;
class Image;
class LineEffect;
class Text;
class World;
}  // namespace engine

namespace tritile::platform {

// Draws a world onto the renderer's current target (the walk of
// ScenePainter): images with their sprite, tint, fill and aspect; texts
// with their font role, size, alignment, colour runs, line breaks and
// wrapping; particle effects; line effects as glowing bolts.
//
// Everything rasterised (glyph runs, tile pictures, painted sprites) is
// cached by what it shows and the size it is shown at, and text layouts by
// their text and box: a frame that looks like the last one rasterises
// nothing.
class SceneRenderer final : public ScenePainter {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet fonts);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void SetTilePictures(SpriteSource::TilePictures pictures) { sprites_.SetTilePictures(std::move(pictures)); }

  // Moves the particles on; call once per world step.
  void Advance(const engine::World& world, float dt) { particles_.Advance(world, dt); }
  // Clears the target and draws the world in the letterbox.
  void Draw(const engine::World& world, const Letterbox& letterbox);

  FontSet& fonts() { return fonts_; }
  TextureCache& cache() { return cache_; }
  SpriteSource& sprites() { return sprites_; }
  ParticleField& particles() { return particles_; }

  static constexpr SDL_Color kBarColor = {0, 0, 0, 255};
  static constexpr SDL_Color kCanvasColor = {28, 32, 48, 255};

 private:
  // The pixel size an image was last drawn at, to tell one at rest from
  // one in an animation.
  struct DrawnSize {
    int width = 0;
    int height = 0;
    SDL_Color color{};
    std::uint64_t frame = 0;
  };

  void PaintImage(const engine::Image& image, const engine::Affine2& toPixel) override;
  void PaintText(const engine::Text& text, const engine::Affine2& toPixel) override;
  void PaintParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox) override;
  void PaintLine(const engine::LineEffect& line, const Letterbox& letterbox) override;
  bool DrawImageExact(const engine::Image& image, const engine::Affine2& toPixel, const engine::Rect& shown, SDL_Color color);
  bool AtRest(const engine::Image& image, int width, int height, SDL_Color color);
  void DrawQuads();
  const TextureCache::Entry& Piece(const TextPiece& piece, int pixelSize);
  const TextureCache::Entry& Builtin(EffectQuads::Picture picture);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  TextureCache cache_;
  SpriteSource sprites_;
  ParticleField particles_;
  GeometryPainter painter_;
  TextLayoutCache layouts_;
  std::vector<EffectQuads::Quad> quads_;
  FillGeometry::Fan fan_;
  std::unordered_map<const engine::Image*, DrawnSize> drawnSizes_;
  std::uint64_t frame_ = 0;
};

}  // namespace tritile::platform
