#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "home/HomeState.h"

namespace tritile {

class ChallengeTabUnlockAnim;
class DailyReward;
class HomeGoldBrickStep;
class UnlockPopupManager;

// The state machine of the popup sequence after a won level: each popup
// reports its end through `homeStateEndTrigger` and the next frame moves on.
// It sits on the home controller object ("Canvas/HomeController").
//
// A step whose popup is missing reports its end at once, so the screen mask
// never stays up over the home page for good.
class HomeStateControl : public engine::Component {
 public:
  // After an unlock popup the gold bricks wait for it to close.
  static constexpr float kAfterUnlockPopupDelay = 0.7f;
  // The daily gift opens a moment after the sequence, not on top of it.
  static constexpr float kDailyRewardDelay = 0.5f;

  HomeState homeState = HomeState::origin;
  // Set by whoever finishes the current step; the next frame clears it.
  bool homeStateEndTrigger = false;

  // Covers the home page while a step runs; the popups lie above it.
  engine::Handle<engine::GameObject> homeSceneAnimScreenMask;
  engine::Handle<HomeGoldBrickStep> goldBrickSlider;
  engine::Handle<UnlockPopupManager> unlockPopupManager;
  engine::Handle<DailyReward> dailyReward;
  // What plays the challenge tab's spotlight and unlock.
  engine::Handle<ChallengeTabUnlockAnim> challengeTabUnlock;

  // Sets the state and raises the screen mask over the home page.
  void SetHomeState(HomeState inputState);
  // Sets the state without the mask: the jigsaw leaves the page usable.
  void SetHomeStateWithoutMask(HomeState inputState);
  // The current step is over.
  void EndCurrentStep() { homeStateEndTrigger = true; }
  // Back to the home page at rest, as when the scene starts.
  void ResetState();
  // True while a popup sequence runs. The jigsaw step stays in its state
  // when it ends, but with the mask down it no longer holds the page.
  bool SequenceRunning() const {
    return homeState != HomeState::origin && !(homeState == HomeState::bgJigsaw && jigsawEnded_);
  }
  bool MaskShown() const;

  std::string TypeName() const override { return "HomeStateControl"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Update(float dt) override;

 private:
  void OnStepEnded();
  void RunGoldBrickStep(float delay);
  void ShowChallengeTabSpotlight();
  void HideMask();
  void OpenPendingDailyReward();

  bool jigsawEnded_ = false;
};

}  // namespace tritile
