#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The lucky wheel: its disc with the six reward slots and the jackpot mark
// (laid out as the wheel's sector table says, so the icons placed on it and
// the angles it stops at match the paint), the pointer that stands above
// it, and the small wheel on the level's entrance button.
class WheelPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
