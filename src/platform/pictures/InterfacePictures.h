#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// Panels, buttons, bars, stars, slots, sliders, coins and badges: the
// pieces of every screen.
class InterfacePictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
