#pragma once

#include "platform/synth/Signal.h"

namespace engine {

// The clips that close a level, heard alone after the music stops.
class EndSounds {
 public:
  static Signal GameWin();
  static Signal GameOver();
  static Signal ChallengeWin();
};

}  // namespace engine
