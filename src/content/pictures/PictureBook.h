#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/pictures/RgbaImage.h"

namespace tritile::content {

// Every sprite of the game that is not a tile's emoji, painted by code:
// tile faces and what sits on tiles, interface pieces, backgrounds, theme badges,
// cat frames and effects. Painting is deterministic and needs no files.
class PictureBook {
 public:
  // The picture for a sprite key at a pixel size, or nothing for a key it
  // does not draw (or a size with no pixels).
  static std::optional<RgbaImage> Paint(std::string_view spriteKey, int width, int height);
  static std::vector<std::string> Keys();  // every key it draws (bg/NN and theme/NN included)
};

}  // namespace tritile::content
