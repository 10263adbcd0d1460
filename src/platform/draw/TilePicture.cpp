/*
 * Picks a tile's ink by searching its glyphs for known characters.
 */
#include "platform/draw/TilePicture.h"

namespace tritile::platform {

engine::Color TilePicture::InkColour() const {
  constexpr float kByte = 255.0f;
  // Red is tested before green, so glyphs holding marks of both kinds come out red.
  for (const char* red : {"\u2665", "\u2666", "\u4E2D"}) {
    if (glyphs.find(red) != std::string::npos) return {198 / kByte, 40 / kByte, 40 / kByte, 1.0f};
  }
  if (glyphs.find("\u767C") != std::string::npos) return {46 / kByte, 125 / kByte, 50 / kByte, 1.0f};
  return {43 / kByte, 40 / kByte, 56 / kByte, 1.0f};
}

}  // namespace tritile::platform
