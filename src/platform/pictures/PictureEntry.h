#pragma once

#include <functional>
#include <string>

#include "platform/pictures/Canvas.h"

namespace engine {

// One key the picture book answers, and how to paint it on a blank canvas.
struct PictureEntry {
  std::string key;
  std::function<void(Canvas&)> paint;
};

}  // namespace engine
