/*
 * Turns surfaces into SDL textures on the first request for a key and hands the same texture back
 * afterwards. Get and Find stamp an entry with the current frame number; BeginFrame advances that
 * number and periodically frees entries whose stamp is too old. The map owns the textures, so a
 * returned reference or pointer lasts only until BeginFrame or Clear erases its entry.
 */
#include "platform/sdl/TextureCache.h"

#include <cstdint>

namespace tritile::platform {

TextureCache::TextureCache(SDL_Renderer* renderer, int keepFrames)
    : renderer_(renderer), keepFrames_(keepFrames) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
  for (auto& [key, slot] : entries_) {
    if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
  }
  entries_.clear();
}

const TextureCache::Entry& TextureCache::Get(std::string_view key, const Rasterise& rasterise) {
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Slot slot;
    ++rasterisations_;
    ++rasterisationsThisFrame_;
    if (SDL_Surface* surface = rasterise ? rasterise() : nullptr) {
      slot.entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      slot.entry.width = surface->w;
      slot.entry.height = surface->h;
      slot.entry.opaque = Opaque(surface);
      SDL_FreeSurface(surface);
      if (slot.entry.texture) SDL_SetTextureBlendMode(slot.entry.texture, SDL_BLENDMODE_BLEND);
    }
    // A null surface or failed upload is stored too, so the key does not run rasterise again while
    // its entry stays.
    it = entries_.emplace(std::string(key), slot).first;
  }
  it->second.lastUsed = frame_;
  return it->second.entry;
}

bool TextureCache::Opaque(SDL_Surface* surface) {
  const SDL_PixelFormat* f = surface->format;
  // The loop below reads whole 32-bit pixels, so other sizes count as not opaque.
  if (f->BytesPerPixel != 4) return false;
  if (f->Amask == 0) return true;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & f->Amask) != f->Amask) return false;
    }
  }
  return true;
}

const TextureCache::Entry* TextureCache::Find(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  it->second.lastUsed = frame_;
  return &it->second.entry;
}

void TextureCache::BeginFrame() {
  ++frame_;
  rasterisationsThisFrame_ = 0;
  // With keepFrames 180, an entry last used at frame 10 survives the sweep at 180 (age 170) and
  // goes at 240 (age 230).
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > static_cast<std::uint64_t>(keepFrames_)) {
      if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tritile::platform
