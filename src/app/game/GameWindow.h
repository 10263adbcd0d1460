#pragma once

#include "app/game/LaunchOptions.h"

namespace tritile {

// The game in its window until the player closes it: events in, one world
// step of the real time since the last frame (at most 0.1 s, so a stall
// does not fling tiles across the board), draw, present. Returns the exit
// code.
class GameWindow {
 public:
  static int Run(const LaunchOptions& options);
  // Whether a display looks reachable at all (DISPLAY, WAYLAND_DISPLAY or
  // an SDL video driver named by hand).
  static bool DisplayAvailable();
  static constexpr const char* kNoDisplay =
      "tritile: no display to open a window on; run it as `xvfb-run ./play`, or take a picture with "
      "`./play --screenshot shot.png`";
};

}  // namespace tritile
