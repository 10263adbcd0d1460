#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The cat photo frames revealed level by level, their cover, and the
// running cat.
class CatPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
