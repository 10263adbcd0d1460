#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// The countdown of a lit tile bomb: a dry clock tick and a softer tock,
// twice a second, rendered as a loop that repeats for as long as the bomb
// waits.
class BombTicking {
 public:
  static constexpr double seconds = 4.0;

  static Signal Render();
};

}  // namespace tritile::content
