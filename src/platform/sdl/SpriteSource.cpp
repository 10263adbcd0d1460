#include "platform/sdl/SpriteSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/PaintedPictures.h"
#include "platform/sdl/Shapes.h"
#include "platform/sdl/TextLayout.h"

namespace engine {

int SpriteSource::Bucket(float pixels) {
  float p = std::clamp(pixels, 16.0f, 2048.0f);
  // Four steps per octave: at most 19% larger than needed.
  float steps = std::ceil(std::log2(p) * 4.0f - 1e-4f);
  return std::min(2048, static_cast<int>(std::ceil(std::exp2(steps / 4.0f))));
}

const SpriteSource::TilePicture* SpriteSource::FindTilePicture(std::string_view key) const {
  auto it = tilePictures_.find(key);
  return it == tilePictures_.end() ? nullptr : &it->second;
}

SDL_Surface* SpriteSource::RenderTilePicture(const TilePicture& picture, int side) {
  const auto& chain = picture.ink ? fonts_.Chain("default") : fonts_.EmojiFirstChain();
  // Emoji at the size their bitmaps come in, ink glyphs filling the tile.
  int pixelSize = picture.ink ? std::max(8, side * 3 / 5) : 116;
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
    if (!font || piece.text.empty()) continue;
    bool emoji = fonts_.face(piece.face).colorEmoji;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), emoji ? SDL_Color{255, 255, 255, 255} : kInk);
    if (!glyphs) continue;
    float scale = emoji ? TextLayout::EmojiScale(pixelSize) : 1.0f;
    float ascent = TextLayout::Ascent(fonts_, piece.face, pixelSize);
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

const TextureCache::Entry* SpriteSource::Get(std::string_view sprite, float pixelWidth, float pixelHeight) {
  if (sprite.empty()) return nullptr;
  if (const TilePicture* picture = FindTilePicture(sprite)) {
    // Colour emoji come in one size; ink glyphs are set for the size shown.
    int side = picture->ink ? Bucket(std::max(pixelWidth, pixelHeight)) : 0;
    std::string key = "pic|" + std::string(sprite) + "|" + std::to_string(side);
    return &cache_.Get(key, [this, picture, side] { return RenderTilePicture(*picture, side > 0 ? side : 200); });
  }
  int w = Bucket(pixelWidth);
  int h = Bucket(pixelHeight);
  // Screen-sized pictures (backgrounds) are smooth and costly to paint:
  // painted at a fraction of a megapixel they look the same scaled up, and
  // the first frame comes several times sooner.
  if (static_cast<double>(w) * h > kLargestPaint) {
    double shrink = std::sqrt(kLargestPaint / (static_cast<double>(w) * h));
    w = std::max(1, static_cast<int>(w * shrink));
    h = std::max(1, static_cast<int>(h * shrink));
  }
  std::string key = "img|" + std::string(sprite) + "|" + std::to_string(w) + "x" + std::to_string(h);
  return &cache_.Get(key, [this, sprite = std::string(sprite), w, h] {
    if (SDL_Surface* painted = PaintedPictures::Paint(sprite, w, h)) return painted;
    placeholders_.insert(sprite);
    return Shapes::RoundedRect(w, h, Shapes::KeyColor(static_cast<std::uint32_t>(std::hash<std::string>{}(sprite))));
  });
}

}  // namespace engine
