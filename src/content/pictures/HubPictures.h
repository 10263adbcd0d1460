#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The home hub's pictures: the five tab symbols of the bottom bar, the bar
// and its raised tab, and the balloon that floats over the home page.
class HubPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
