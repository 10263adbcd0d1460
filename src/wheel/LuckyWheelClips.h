#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace tritile {

// The wheel's animation: it rests until its integer "RotationType" names a
// stop, then plays that stop's spin of the disc (the child "Disc") and ends
// with the event "LuckyWheelEndAnimEvent", holding the last pose.
//  - 1: a plain slow-down onto slot 0;
//  - 3: onto slot 2, running a little past it and swinging back;
//  - 7: as if stopping on slot 0, then creeping over onto the jackpot mark.
// All turn clockwise from the resting pose. Hiding the wheel rewinds it to
// rest, so every opening of the popup starts with the jackpot mark up.
class LuckyWheelClips {
 public:
  static constexpr int kStopOnSlot0 = 1;
  static constexpr int kStopOnSlot2 = 3;
  static constexpr int kStopOnJackpot = 7;
  static constexpr const char* kParameter = "RotationType";
  static constexpr const char* kEndEvent = "LuckyWheelEndAnimEvent";
  static constexpr const char* kDisc = "Disc";

  static std::shared_ptr<const engine::AnimatorController> Controller();
  // The state that plays a stop ("" for a value that is none).
  static std::string StateOf(int rotationType);
  // How long the spin of a stop lasts, in seconds (0 for none).
  static float Seconds(int rotationType);
};

}  // namespace tritile
