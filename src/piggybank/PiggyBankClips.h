#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"

namespace tritile {

// The piggy bank's animations: the bank's picture (a hop when a coin hits
// it, a wobble while it may be broken), the popup's bar as it empties (its
// twelve marks send the coins), and the coin counter's beat while it counts.
class PiggyBankClips {
 public:
  static constexpr float kHitSeconds = 0.3f;
  static constexpr float kWobbleSeconds = 1.2f;
  // The emptying paces the twelve coins of a broken bank.
  static constexpr float kEmptySeconds = 1.8f;
  static constexpr float kBeatSeconds = 0.25f;
  static constexpr const char* kEmptyTrigger = "EmptyBank";
  static constexpr const char* kEmptyingState = "Emptying";

  // Bools "CoinHit" (its clip ends in "PiggyHitEndAnimEvent") and "BankFull".
  static std::shared_ptr<const engine::AnimatorController> Bank();
  // Trigger "EmptyBank": "PopupSliderReachCoin1" to "...12", then
  // "ResetSliderAfterAnimEnds" at the end.
  static std::shared_ptr<const engine::AnimatorController> EmptyingBar();
  // Bool "CoinHitBulletin".
  static std::shared_ptr<const engine::AnimatorController> CoinCounter();
};

}  // namespace tritile
