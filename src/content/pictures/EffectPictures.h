#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The explosion, spark and smoke effects.
class EffectPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
