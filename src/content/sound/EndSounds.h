#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// The clips that close a level, heard alone after the music stops.
class EndSounds {
 public:
  static Signal GameWin();
  static Signal GameOver();
  static Signal ChallengeWin();
};

}  // namespace tritile::content
