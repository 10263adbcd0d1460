/*
 * Turns RGBA pictures held in plain memory into SDL surfaces that the caller owns. Paint asks the
 * picture book for an image by key and size, then passes it through ToSurface.
 */
#include "platform/sdl/PaintedPictures.h"

#include <cstring>

#include "content/pictures/PictureBook.h"

namespace tritile::platform {

SDL_Surface* PaintedPictures::Paint(std::string_view spriteKey, int width, int height) {
  auto image = content::PictureBook::Paint(spriteKey, width, height);
  return image ? ToSurface(*image) : nullptr;
}

SDL_Surface* PaintedPictures::ToSurface(const content::RgbaImage& image) {
  if (image.width <= 0 || image.height <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  // Rows are copied one at a time because SDL may pad its own, while the image's are packed. At
  // width 3, row 2 starts at byte 24 of the image but at 2 * pitch in the surface.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
                image.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  }
  return s;
}

}  // namespace tritile::platform
