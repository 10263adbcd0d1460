#pragma once

#include <vector>

#include "platform/pictures/PictureEntry.h"

namespace engine {

// A badge per tile theme: a rounded card with the theme emblem.
class ThemeBadges {
 public:
  static std::vector<PictureEntry> Entries();
};

}  // namespace engine
