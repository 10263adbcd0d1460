#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The booster icons and the small symbols of the buttons.
class IconPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
