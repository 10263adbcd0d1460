#pragma once

#include <vector>

#include "content/pictures/PictureEntry.h"

namespace tritile::content {

// A badge per tile theme: a rounded card with the theme emblem.
class ThemeBadges {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace tritile::content
