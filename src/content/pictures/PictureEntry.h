#pragma once

#include <functional>
#include <string>

#include "content/pictures/Canvas.h"

namespace tritile::content {

// One key the picture book answers, and how to paint it on a blank canvas.
struct PictureEntry {
  std::string key;
  std::function<void(Canvas&)> paint;
};

}  // namespace tritile::content
