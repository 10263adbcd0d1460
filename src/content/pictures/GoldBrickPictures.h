#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The gold brick over a tile, its four stages of cracking, and the golden
// pictures of the gold-brick tiles.
class GoldBrickPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
