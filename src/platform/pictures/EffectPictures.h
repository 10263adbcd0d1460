#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// The explosion, spark and smoke effects.
class EffectPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
