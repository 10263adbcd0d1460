#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// The booster icons and the small symbols of the buttons.
class IconPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
