/*
 * Makes sprite textures in two steps. Get paints a sprite at a bucket size and caches it; Exact
 * resamples that picture to precise pixels, bakes in the tint and caches the result under a longer
 * key. A copy of what Get painted stays in fresh_ until the next BeginFrame, so an Exact call in
 * the same frame can consume it rather than paint again. BeginFrame also resets the pixel budget
 * that limits Exact, so it has to run once per frame.
 */
#include "platform/sdl/SpriteSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/GeometryPainter.h"
#include "platform/sdl/PaintedPictures.h"
#include "platform/sdl/Shapes.h"
#include "platform/draw/SpriteSizing.h"
#include "platform/draw/TextLayout.h"

namespace tritile::platform {

// The pointer refers into tilePictures_, so don't keep it across SetTilePictures.
const SpriteSource::TilePicture* SpriteSource::FindTilePicture(std::string_view key) const {
  auto it = tilePictures_.find(key);
  return it == tilePictures_.end() ? nullptr : &it->second;
}

// Sets the glyphs as one line, centred on a clear square as wide as the line's longer dimension.
// The caller owns the surface; null means there was no line or no memory for it.
SDL_Surface* SpriteSource::RenderTilePicture(const TilePicture& picture, int side) {
  const auto& chain = picture.ink ? fonts_.Chain("default") : fonts_.EmojiFirstChain();
  // Emoji at the size their bitmaps come in, ink glyphs filling the tile.
  int pixelSize = picture.ink ? std::max(8, side * 3 / 5) : 116;
  // The huge limits leave no need to wrap, and just the first line is drawn.
  TextBlock block = TextLayout::Lay(fonts_, chain, {picture.glyphs}, pixelSize, 1e6f, 1e6f);
  if (block.lines.empty()) return nullptr;
  const TextLine& line = block.lines.front();
  int width = static_cast<int>(std::ceil(line.width));
  int height = static_cast<int>(std::ceil(block.lineSkip));
  int square = std::max({width, height, 1});
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, square, square, 32, SDL_PIXELFORMAT_RGBA32);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
  float left = (static_cast<float>(square) - line.width) * 0.5f;
  float top = (static_cast<float>(square) - static_cast<float>(height)) * 0.5f;
  for (const TextPiece& piece : line.pieces) {
    TTF_Font* font = fonts_.Font(piece.face, pixelSize);
    // A piece whose font cannot be had is skipped, leaving its gap in the line.
    if (!font || piece.text.empty()) continue;
    bool emoji = fonts_.face(piece.face).colorEmoji;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(
        font, piece.text.c_str(), emoji ? SDL_Color{255, 255, 255, 255} : GeometryPainter::ToSdl(picture.InkColour(), 1.0f));
    if (!glyphs) continue;
    float scale = emoji ? FontSet::EmojiScale(pixelSize) : 1.0f;
    // Faces differ in ascent, so each piece is lowered by the difference to share one baseline:
    // with a block ascent of 90, a face with 80 starts 10 pixels lower.
    float ascent = fonts_.Ascent(piece.face, pixelSize);
    SDL_Rect to{static_cast<int>(std::lround(left + piece.x)),
                static_cast<int>(std::lround(top + block.ascent - ascent)),
                static_cast<int>(std::lround(static_cast<float>(glyphs->w) * scale)),
                static_cast<int>(std::lround(static_cast<float>(glyphs->h) * scale))};
    // Copy, not blend: pieces sit side by side on a clear surface, and
    // blending onto clear pixels would darken the glyphs' soft edges.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(glyphs, nullptr, out, &to);
    SDL_FreeSurface(glyphs);
  }
  return out;
}

// Must choose sizes exactly as PaintBucket does, because the key stands for the surface painted
// there. If the two drift apart, a cached picture of the wrong size is returned.
std::string SpriteSource::BucketKey(std::string_view sprite, float pixelWidth, float pixelHeight) const {
  if (const TilePicture* picture = FindTilePicture(sprite)) {
    // Colour emoji come in one size; ink glyphs are set for the size shown.
    int side = picture->ink ? SpriteSizing::Bucket(std::max(pixelWidth, pixelHeight)) : 0;
    return "pic|" + std::string(sprite) + "|" + std::to_string(side);
  }
  auto [w, h] = SpriteSizing::PaintSize(pixelWidth, pixelHeight);
  return "img|" + std::string(sprite) + "|" + std::to_string(w) + "x" + std::to_string(h);
}

SDL_Surface* SpriteSource::PaintBucket(const std::string& sprite, float pixelWidth, float pixelHeight) {
  if (const TilePicture* picture = FindTilePicture(sprite)) {
    int side = picture->ink ? SpriteSizing::Bucket(std::max(pixelWidth, pixelHeight)) : 0;
    // The 200 does not affect emoji, which RenderTilePicture sets at a fixed size whatever the
    // side.
    return RenderTilePicture(*picture, side > 0 ? side : 200);
  }
  auto [w, h] = SpriteSizing::PaintSize(pixelWidth, pixelHeight);
  if (SDL_Surface* painted = PaintedPictures::Paint(sprite, w, h)) return painted;
  // A set, so a key painted again at another size is still listed once.
  placeholders_.insert(sprite);
  // Hashing the key gives a sprite the same colour at each size.
  return Shapes::RoundedRect(w, h, Shapes::KeyColor(static_cast<std::uint32_t>(std::hash<std::string>{}(sprite))));
}

// Frees the copies no Exact call took. The destructor runs this too, for those of the last frame.
void SpriteSource::BeginFrame() {
  for (auto& [key, surface] : fresh_) SDL_FreeSurface(surface);
  fresh_.clear();
  resampledThisFrame_ = 0;
}

const TextureCache::Entry* SpriteSource::Get(std::string_view sprite, float pixelWidth, float pixelHeight) {
  if (sprite.empty()) return nullptr;
  std::string key = BucketKey(sprite, pixelWidth, pixelHeight);
  return &cache_.Get(key, [&] {
    SDL_Surface* surface = PaintBucket(std::string(sprite), pixelWidth, pixelHeight);
    // Kept to the end of the frame: an exact-size copy asked for next is
    // resampled from it instead of painted a second time.
    if (surface && !fresh_.contains(key)) {
      // The returned surface goes to the cache, so fresh_ needs a duplicate of its own. If
      // duplicating fails, Exact just paints again.
      if (SDL_Surface* copy = SDL_DuplicateSurface(surface)) fresh_.emplace(key, copy);
    }
    return surface;
  });
}

const TextureCache::Entry* SpriteSource::Exact(std::string_view sprite, float pixelWidth, float pixelHeight,
                                               int width, int height, SDL_Color tint) {
  if (sprite.empty() || width <= 0 || height <= 0) return nullptr;
  std::string bucket = BucketKey(sprite, pixelWidth, pixelHeight);
  // The tint is packed into one number as part of the key, because it is baked into the pixels:
  // the same picture in two tints makes two entries.
  std::string key = "exact|" + bucket + "|" + std::to_string(width) + "x" + std::to_string(height) + "|" +
                    std::to_string((static_cast<std::uint32_t>(tint.r) << 24) | (tint.g << 16) | (tint.b << 8) | tint.a);
  if (const TextureCache::Entry* made = cache_.Find(key)) return made;
  // A screen full of new sizes at once (a scene's first frame) is spread
  // over a few frames; until then the picture is drawn scaled.
  auto pixels = static_cast<long long>(width) * height;
  // The first copy of a frame passes whatever its size, or one larger than the budget would never
  // be made. After that the total counts: with copies of 1.5 million pixels, two fit and the
  // third, reaching 4.5 million, returns null.
  if (resampledThisFrame_ > 0 && resampledThisFrame_ + pixels > kResampledPixelsPerFrame) return nullptr;
  resampledThisFrame_ += pixels;
  return &cache_.Get(key, [&]() -> SDL_Surface* {
    SDL_Surface* source = nullptr;
    if (auto it = fresh_.find(bucket); it != fresh_.end()) {
      source = it->second;
      // Resample takes over the surface, so the entry must leave the map or BeginFrame would free
      // it a second time.
      fresh_.erase(it);
    } else {
      // Happens when the bucket was not painted this frame, or an earlier Exact call already used
      // its copy.
      source = PaintBucket(std::string(sprite), pixelWidth, pixelHeight);
    }
    SDL_Surface* out = Resample(source, width, height);
    if (out) Tint(out, tint);
    return out;
  });
}

void SpriteSource::Tint(SDL_Surface* surface, SDL_Color tint) {
  // Opaque white changes nothing, so the pass over the pixels is skipped.
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
  const int mul[4] = {tint.r, tint.g, tint.b, tint.a};
  for (int y = 0; y < surface->h; ++y) {
    auto* p = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    // RGBA32 keeps the bytes in red, green, blue, alpha order, so i & 3 picks the matching factor.
    // The division rounds down: 200 * 128 / 255 gives 100.
    for (int i = 0; i < surface->w * 4; ++i) p[i] = static_cast<std::uint8_t>(p[i] * mul[i & 3] / 255);
  }
}

SDL_Surface* SpriteSource::Resample(SDL_Surface* source, int width, int height) {
  // At the right size the source itself is handed back, so the caller owns whatever is returned.
  // On the other paths the source is freed, even on failure.
  if (!source || (source->w == width && source->h == height)) return source;
  // The stretch needs both surfaces in the same format.
  if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(source);
    source = converted;
    if (!source) return nullptr;
  }
  // The same linear filter the renderer scales with, done once: the copy
  // drawn unscaled looks as the picture drawn scaled did.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(source);
  return out;
}

}  // namespace tritile::platform
