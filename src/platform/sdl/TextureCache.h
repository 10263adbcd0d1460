#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>

namespace tritile::platform {

// A texture made once and kept while it is drawn. Keys name what was
// rasterised and at what size ("txt|3|48|Level 12"); a texture not drawn
// for a while is freed, so animated sizes and old scenes do not pile up.
class TextureCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (empty text)
    int width = 0;
    int height = 0;
    bool opaque = false;  // every pixel's alpha is full
  };
  // Makes the surface for a key; the cache frees it after uploading.
  using Rasterise = std::function<SDL_Surface*()>;

  explicit TextureCache(SDL_Renderer* renderer, int keepFrames = 180);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture of the key, rasterising it on the first request.
  const Entry& Get(std::string_view key, const Rasterise& rasterise);
  // The texture of the key if it was made already (and keeps it), else null.
  const Entry* Find(std::string_view key);
  // Starts a frame: frees what was last drawn more than keepFrames ago.
  void BeginFrame();
  void Clear();

  std::size_t size() const { return entries_.size(); }
  // How many times a surface was made, for tests and the frame budget.
  std::uint64_t rasterisations() const { return rasterisations_; }
  std::uint64_t rasterisationsThisFrame() const { return rasterisationsThisFrame_; }

 private:
  struct Slot {
    Entry entry;
    std::uint64_t lastUsed = 0;
  };
  static bool Opaque(SDL_Surface* surface);

  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  SDL_Renderer* renderer_;
  int keepFrames_;
  std::unordered_map<std::string, Slot, Hash, std::equal_to<>> entries_;
  std::uint64_t frame_ = 0;
  std::uint64_t rasterisations_ = 0;
  std::uint64_t rasterisationsThisFrame_ = 0;
};

}  // namespace tritile::platform
