#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// The cat photo frames revealed level by level, their cover, and the
// running cat.
class CatPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
