#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// The gold brick over a tile, its four stages of cracking, and the golden
// pictures of the gold-brick tiles.
class GoldBrickPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
