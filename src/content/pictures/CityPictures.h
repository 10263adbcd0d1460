#pragma once

#include <string>
#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// The level map: one round medallion per city ("city/01" to "city/13"),
// each a small landscape with the place's landmark, the map's parchment, its
// arrow button ("map/arrow") and the home page's map button ("map/icon").
class CityPictures {
 public:
  static std::vector<PictureEntry> Entries();
  static std::string Key(int cityID);
};

}  // namespace tritile::content
