/*
 * Builds the animator controllers for the bank's picture, the popup's bar and the coin counter.
 * Each is made on its first request and then shared as const, so one instance serves every later
 * caller. Clips and components meet through names: the events fired here are subscribed to in
 * PiggyEndAnim and PiggyPopupEndAnim, and the bools are set by components with the same strings,
 * so a renamed one has to change on both sides.
 */
#include "piggybank/PiggyBankClips.h"

#include <string>

#include "engine/animation/AnimationClip.h"
#include "piggybank/PiggyPopupEndAnim.h"

namespace tritile {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimatorController;

namespace {

// At rest at its own size: a beat or a hop cut short leaves no swell.
std::shared_ptr<AnimationClip> Still(const std::string& name) {
  auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
  clip->AddTrack("", AnimatedProperty::ScaleX, {{0, 1.0f}});
  clip->AddTrack("", AnimatedProperty::ScaleY, {{0, 1.0f}});
  return clip;
}

// Rises to the peak at half time and returns to 1, alike on both axes, so a looping clip joins its
// own start without a jump.
void Swell(AnimationClip& clip, float seconds, float to) {
  clip.AddTrack("", AnimatedProperty::ScaleX, {{0, 1.0f}, {seconds / 2, to}, {seconds, 1.0f}});
  clip.AddTrack("", AnimatedProperty::ScaleY, {{0, 1.0f}, {seconds / 2, to}, {seconds, 1.0f}});
}

}  // namespace

std::shared_ptr<const AnimatorController> PiggyBankClips::Bank() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("PiggyBank");
    c->AddBool("CoinHit");
    c->AddBool("BankFull");
    auto hit = std::make_shared<AnimationClip>("PiggyHit", kHitSeconds);
    Swell(*hit, kHitSeconds, 1.18f);
    // A hit can cut into the wobble at any tilt; this key keeps the picture upright during the
    // hop.
    hit->AddTrack("", AnimatedProperty::Rotation, {{0, 0.0f}});
    // PiggyEndAnim clears CoinHit on this event. Until it does, the any-state transition into Hit
    // still has its condition met.
    hit->AddEvent(kHitSeconds, "PiggyHitEndAnimEvent");
    auto wobble = std::make_shared<AnimationClip>("PiggyWobble", kWobbleSeconds, true);
    // The keys fall at 0, 0.3, 0.9 and 1.2 seconds, and both ends are upright so the loop is
    // smooth.
    wobble->AddTrack("", AnimatedProperty::Rotation,
                     {{0, 0.0f}, {kWobbleSeconds / 4, 7.0f}, {kWobbleSeconds * 3 / 4, -7.0f}, {kWobbleSeconds, 0.0f}});
    // Upright again after a wobble.
    auto idle = Still("PiggyIdle");
    idle->AddTrack("", AnimatedProperty::Rotation, {{0, 0.0f}});
    c->AddState("Idle", idle);
    c->AddState("Full", wobble);
    c->AddState("Hit", hit);
    c->AddAnyStateTransition("Hit").WhenBool("CoinHit", true);
    // The two exits test one bool for opposite values, so a finished hop has exactly one way out.
    c->AddTransition("Hit", "Full").AfterClipEnds().WhenBool("BankFull", true);
    c->AddTransition("Hit", "Idle").AfterClipEnds().WhenBool("BankFull", false);
    c->AddTransition("Idle", "Full").WhenBool("BankFull", true);
    c->AddTransition("Full", "Idle").WhenBool("BankFull", false);
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> PiggyBankClips::EmptyingBar() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("PiggyEmptyingBar");
    c->AddTrigger(kEmptyTrigger);
    auto empty = std::make_shared<AnimationClip>("PiggyEmptying", kEmptySeconds);
    // The marks are passed evenly, the last a little before the end
    // (PiggyPopupEndAnim puts its spawn points where the fill is then).
    for (int k = 1; k <= PiggyPopupEndAnim::kCoinCount; ++k) {
      // Dividing by 13 puts the first mark at about 0.14 s and the twelfth at about 1.66 s of the
      // 1.8 s.
      empty->AddEvent(kEmptySeconds * static_cast<float>(k) / (PiggyPopupEndAnim::kCoinCount + 1),
                      "PopupSliderReachCoin" + std::to_string(k));
    }
    empty->AddEvent(kEmptySeconds, "ResetSliderAfterAnimEnds");
    c->AddState("Rest", Still("PiggyBarRest"));
    c->AddState(kEmptyingState, empty);
    // The end event switches the animator off, perhaps before the exit to Rest is taken. Re-entry
    // lets the next trigger start the clip again even from Emptying.
    c->AddAnyStateTransition(kEmptyingState).WhenTrigger(kEmptyTrigger).AllowReentry();
    c->AddTransition(kEmptyingState, "Rest").AfterClipEnds();
    return c;
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> PiggyBankClips::CoinCounter() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    auto c = std::make_shared<AnimatorController>("PiggyCoinCounter");
    c->AddBool("CoinHitBulletin");
    auto beat = std::make_shared<AnimationClip>("PiggyCounterBeat", kBeatSeconds, true);
    Swell(*beat, kBeatSeconds, 1.15f);
    c->AddState("Idle", Still("PiggyCounterIdle"));
    c->AddState("Beat", beat);
    // Neither transition waits for the clip to end: the beat loops from StartCollectCoin setting
    // the bool until EndCollectCoin clears it.
    c->AddTransition("Idle", "Beat").WhenBool("CoinHitBulletin", true);
    c->AddTransition("Beat", "Idle").WhenBool("CoinHitBulletin", false);
    return c;
  }();
  return controller;
}

}  // namespace tritile
