#pragma once

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/draw/TilePicture.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextureCache.h"

namespace tritile::platform {

// Turns sprite keys into textures at the size they are drawn. Tile
// pictures ("pic/<theme>/<name>") are set from glyphs: colour emoji, or
// characters in a dark ink for the card and mahjong themes. Every other key
// goes to the painter; a key it does not know draws as a flat rounded
// rectangle in a colour of its own, so a missing picture is plain to see
// but the scene still reads.
//
// Sizes are those of SpriteSizing.
class SpriteSource {
 public:
  using TilePicture = platform::TilePicture;
  using TilePictures = platform::TilePictures;

  SpriteSource(FontSet& fonts, TextureCache& cache) : fonts_(fonts), cache_(cache) {}

  void SetTilePictures(TilePictures pictures) { tilePictures_ = std::move(pictures); }
  const TilePictures& tilePictures() const { return tilePictures_; }
  const TilePicture* FindTilePicture(std::string_view key) const;

  // The texture for a sprite drawn about that many pixels wide and high;
  // null for the empty key, which draws the plain colour.
  const TextureCache::Entry* Get(std::string_view sprite, float pixelWidth, float pixelHeight);
  // The same picture as Get gives for that size, resampled once to exactly
  // width x height pixels and tinted by `tint`, so drawing it is a plain
  // unscaled, untinted copy. Null when this frame has resampled enough
  // already; draw it scaled then.
  const TextureCache::Entry* Exact(std::string_view sprite, float pixelWidth, float pixelHeight, int width,
                                   int height, SDL_Color tint);
  // Starts a frame: forgets the surfaces kept for resampling.
  void BeginFrame();

  // The keys drawn as stand-ins so far: what the painter does not know.
  const std::set<std::string, std::less<>>& placeholders() const { return placeholders_; }

  // The most exact-size pixels made in one frame, after the first.
  static constexpr long long kResampledPixelsPerFrame = 4'000'000;

  SpriteSource(const SpriteSource&) = delete;
  SpriteSource& operator=(const SpriteSource&) = delete;
  ~SpriteSource() { BeginFrame(); }

 private:
  SDL_Surface* RenderTilePicture(const TilePicture& picture, int side);
  std::string BucketKey(std::string_view sprite, float pixelWidth, float pixelHeight) const;
  SDL_Surface* PaintBucket(const std::string& sprite, float pixelWidth, float pixelHeight);
  // Takes the surface; the result is width x height, RGBA.
  static SDL_Surface* Resample(SDL_Surface* source, int width, int height);
  // Multiplies every pixel by the tint, rounding as the renderer's own
  // colour and alpha modulation does.
  static void Tint(SDL_Surface* surface, SDL_Color tint);

  FontSet& fonts_;
  TextureCache& cache_;
  TilePictures tilePictures_;
  std::set<std::string, std::less<>> placeholders_;
  // Pictures painted this frame, by their bucket key.
  std::unordered_map<std::string, SDL_Surface*> fresh_;
  long long resampledThisFrame_ = 0;
};

}  // namespace tritile::platform
