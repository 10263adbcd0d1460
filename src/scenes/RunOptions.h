#pragma once

namespace tritile {

// How this run of the game was started (command-line switches).
struct RunOptions {
  // Shows the level scene's debug panel.
  bool debug = false;
};

}  // namespace tritile
