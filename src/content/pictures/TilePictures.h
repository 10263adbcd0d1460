#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The tile face and what sits on a tile: coin, bomb and its bar, the
// question face, the fan bomb and the lightning.
class TilePictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
