#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// The 35 level backgrounds: calm scenes and patterns, a handful of
// generators each seeded into several variations.
class BackgroundPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
