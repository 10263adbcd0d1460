#pragma once

#include <string>

#include <SDL.h>

namespace tritile::platform {

// Writes screenshots as PNG with the fastest compression: a 1080 x 1920
// frame at zlib's default level took as long to write as to start the
// game and draw it. The files are a little larger; the pixels are the same.
class PngFile {
 public:
  // Any surface SDL can convert to RGBA; false with the reason in `error`.
  static bool Save(SDL_Surface* surface, const std::string& path, std::string& error);
};

}  // namespace tritile::platform
