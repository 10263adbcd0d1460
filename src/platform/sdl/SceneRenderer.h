#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/ui/ColorRuns.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/GeometryPainter.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/ParticleField.h"
#include "platform/sdl/SpriteSource.h"
#include "platform/sdl/TextLayout.h"
#include "platform/sdl/TextureCache.h"

namespace engine {
class GameObject;
class Image;
class LineEffect;
class Text;
class World;
}  // namespace engine

namespace tritile::platform {

// Draws a world onto the renderer's current target, objects in draw order
// (World::ForEachInDrawOrder): images with their sprite, tint, fill and
// aspect; texts with their font role, size, alignment, colour runs, line
// breaks and wrapping; particle effects; line effects as glowing bolts.
// Every object is drawn through its full transform, so rotated and scaled
// objects look as they are placed.
//
// Everything rasterised (glyph runs, tile pictures, painted sprites) is
// cached by what it shows and the size it is shown at, and text layouts by
// their text and box: a frame that looks like the last one rasterises
// nothing.
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, FontSet fonts);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  void SetTilePictures(SpriteSource::TilePictures pictures) { sprites_.SetTilePictures(std::move(pictures)); }

  // Moves the particles on; call once per world step.
  void Advance(const engine::World& world, float dt) { particles_.Advance(world, dt); }
  // Clears the target and draws the world in the letterbox.
  void Draw(const engine::World& world, const Letterbox& letterbox);

  // Local units of the object to target pixels.
  static engine::Affine2 LocalToPixel(const engine::GameObject& object, const Letterbox& letterbox);
  // The pixel size a label is set at before any shrinking to fit.
  static int QuantizedPixelSize(float pixels);

  FontSet& fonts() { return fonts_; }
  TextureCache& cache() { return cache_; }
  SpriteSource& sprites() { return sprites_; }
  ParticleField& particles() { return particles_; }

  static constexpr SDL_Color kBarColor = {0, 0, 0, 255};
  static constexpr SDL_Color kCanvasColor = {28, 32, 48, 255};
  // Text of the outlined role: the ring's width against the glyph size,
  // and its colour (a deep brown that reads on light and dark alike).
  static constexpr float kOutlineShare = 0.07f;
  static constexpr engine::Color kOutlineColor{0.24f, 0.12f, 0.05f, 1.0f};

 private:
  // The pixel size an image was last drawn at, to tell one at rest from
  // one in an animation.
  struct DrawnSize {
    int width = 0;
    int height = 0;
    SDL_Color color{};
    std::uint64_t frame = 0;
  };
  struct CachedLayout {
    TextBlock block;
    std::uint64_t lastUsed = 0;
  };

  void DrawObject(const engine::GameObject& object, const Letterbox& letterbox);
  void DrawImage(const engine::Image& image, const engine::Affine2& toPixel);
  bool DrawImageExact(const engine::Image& image, const engine::Affine2& toPixel, const engine::Rect& shown, SDL_Color color);
  bool AtRest(const engine::Image& image, int width, int height, SDL_Color color);
  void DrawText(const engine::Text& text, const engine::Affine2& toPixel);
  void DrawParticles(const engine::ParticleEffect& effect, const Letterbox& letterbox);
  void DrawLine(const engine::LineEffect& line, const Letterbox& letterbox);
  const TextBlock& Layout(const engine::Text& text, const std::vector<engine::TextRun>& runs, int pixelSize, float maxWidth,
                          float maxHeight);
  const TextureCache::Entry& Piece(const TextPiece& piece, int pixelSize);
  const TextureCache::Entry& Builtin(const char* key);

  SDL_Renderer* renderer_;
  FontSet fonts_;
  TextureCache cache_;
  SpriteSource sprites_;
  ParticleField particles_;
  GeometryPainter painter_;
  std::unordered_map<std::string, CachedLayout> layouts_;
  std::unordered_map<const engine::Image*, DrawnSize> drawnSizes_;
  std::uint64_t frame_ = 0;
};

}  // namespace tritile::platform
