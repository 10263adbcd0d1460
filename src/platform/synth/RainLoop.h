#pragma once

#include "platform/synth/Signal.h"

namespace engine {

// Steady rain for the weather: soft stereo hiss with scattered drops,
// rendered as a seamless loop.
class RainLoop {
 public:
  static constexpr double seconds = 6.0;

  static Signal Render();
};

}  // namespace engine
