#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// Coins, stars, unlocks, goals and the combo chain: bright bells, all in
// one key so that overlapping rewards stay consonant.
class RewardSounds {
 public:
  static constexpr int firstCombo = 2;
  static constexpr int lastCombo = 10;

  static Signal Coin();
  // The win panel's coins counting up: quick light ticks, looped for as
  // long as the count runs, with no seam at the loop's end.
  static constexpr double coinCountingSeconds = 0.48;
  static Signal CoinCounting();
  static Signal GameWinStar();
  static Signal GameWinSlider();
  static Signal GoldBrickPop();
  static Signal RewardJump();
  static Signal Popup20Star();
  static Signal ProgressPopup();
  static Signal ReachGoal();
  static Signal UnlockBackgroundAndTheme();
  static Signal UnlockPuzzle();
  // One step of the major pentatonic scale higher for every combo, from
  // firstCombo to lastCombo.
  static Signal Combo(int combo);
};

}  // namespace tritile::content
