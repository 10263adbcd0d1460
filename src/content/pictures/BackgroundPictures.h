#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The 35 level backgrounds: calm scenes and patterns, a handful of
// generators each seeded into several variations.
class BackgroundPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
