#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The daily gift calendar's pictures: the wrapped gift, a day's card, the
// collected tick and the glow round today's card.
class DailyGiftPictures {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
