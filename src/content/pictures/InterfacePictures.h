#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// Panels, buttons, bars, stars, slots, sliders, coins and badges: the
// pieces of every screen.
class InterfacePictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
