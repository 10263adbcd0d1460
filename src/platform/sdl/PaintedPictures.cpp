#include "platform/sdl/PaintedPictures.h"

#include <cstring>

#if defined(TRITILE_HAVE_PICTURES) && __has_include("platform/pictures/PictureBook.h")
#define TRITILE_PAINTER 1
#include "platform/pictures/PictureBook.h"
#endif

namespace engine {

bool PaintedPictures::Available() {
#ifdef TRITILE_PAINTER
  return true;
#else
  return false;
#endif
}

SDL_Surface* PaintedPictures::Paint(std::string_view spriteKey, int width, int height) {
#ifdef TRITILE_PAINTER
  auto image = PictureBook::Paint(spriteKey, width, height);
  if (!image || image->width <= 0 || image->height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image->width, image->height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const auto rowBytes = static_cast<std::size_t>(image->width) * 4;
  for (int y = 0; y < image->height; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                image->rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  }
  return s;
#else
  (void)spriteKey;
  (void)width;
  (void)height;
  return nullptr;
#endif
}

}  // namespace engine
