#pragma once

namespace tritile {

// News from a challenge win to the next visit of the challenge road. It lasts
// for one run of the game and is never saved.
struct ChallengeRun {
  bool challengeShowPinMove = false;
};

}  // namespace tritile
