#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The pictures of a level's end: the twelve photos the photo levels unlock,
// the 20-star chest, the pin of the multiplier scale, the coin's light, the
// ad and photo-wall marks, and the faces of the sound switches.
class LevelEndPictures {
 public:
  static constexpr int kPhotoCount = 12;
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
