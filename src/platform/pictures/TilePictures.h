#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// The tile face and what sits on a tile: coin, bomb and its bar, the
// question face, the fan bomb and the lightning.
class TilePictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
