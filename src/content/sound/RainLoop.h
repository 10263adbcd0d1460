#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// Steady rain for the weather: soft stereo hiss with scattered drops,
// rendered as a seamless loop.
class RainLoop {
 public:
  static constexpr double seconds = 6.0;

  static Signal Render();
};

}  // namespace tritile::content
