/*
 * Moves the home scene from one popup step to the next. A finished step raises a flag, Update
 * picks it up, and OnStepEnded chooses what follows from the state still set at that moment.
 * Progress steps may lead to an unlock popup, and all paths but the jigsaw's run into the gold
 * brick step, which brings the scene back to rest and may open the daily reward.
 */
#include "home/HomeStateControl.h"

#include <nlohmann/json.hpp>

#include "dailyreward/DailyReward.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/unlock/ChallengeTabUnlockAnim.h"
#include "home/unlock/HomeGoldBrickStep.h"
#include "home/unlock/UnlockPopupManager.h"

namespace tritile {

void HomeStateControl::Awake() { ResetState(); }

void HomeStateControl::ResetState() {
  homeState = HomeState::origin;
  homeStateEndTrigger = false;
  jigsawEnded_ = false;
  if (homeSceneAnimScreenMask) homeSceneAnimScreenMask->SetActive(false);
}

void HomeStateControl::SetHomeState(HomeState inputState) {
  SetHomeStateWithoutMask(inputState);
  if (homeSceneAnimScreenMask) homeSceneAnimScreenMask->SetActive(true);
}

// Leaves the mask as it is, so one that is already up stays up. Clearing jigsawEnded_ makes a
// newly started jigsaw count as running again.
void HomeStateControl::SetHomeStateWithoutMask(HomeState inputState) {
  homeState = inputState;
  jigsawEnded_ = false;
}

bool HomeStateControl::MaskShown() const {
  return homeSceneAnimScreenMask && homeSceneAnimScreenMask->activeSelf();
}

void HomeStateControl::Update(float) {
  if (!homeStateEndTrigger) return;
  // Cleared before the step is handled: OnStepEnded may call EndCurrentStep itself when a popup is
  // missing, and clearing afterwards would lose that report and leave the mask up.
  homeStateEndTrigger = false;
  OnStepEnded();
}

void HomeStateControl::OnStepEnded() {
  UnlockPopupManager* popups = unlockPopupManager.get();
  switch (homeState) {
    case HomeState::themeProgress:
      if (popups && popups->showUnlockThemePopupFlag) {
        SetHomeState(HomeState::themeUnlock);
        popups->OpenUnlockPopups();
      } else {
        RunGoldBrickStep(0);
      }
      break;
    case HomeState::themeUnlock: {
      SaveStore* save = world().Get<SaveStore>();
      // Just the exact text "no" leads to the spotlight. It becomes "yes" before the animation
      // starts, so a later themeUnlock step goes straight to the gold bricks.
      if (save && save->GetString(keys::ChallengeUnlocked) == "no") {
        save->SetString(keys::ChallengeUnlocked, "yes");
        SetHomeState(HomeState::challengeUnlock);
        ShowChallengeTabSpotlight();
      } else {
        RunGoldBrickStep(kAfterUnlockPopupDelay);
      }
      break;
    }
    case HomeState::goldProgress:
      if (popups && popups->showUnlockGoldPopupFlag) {
        SetHomeState(HomeState::goldUnlock);
        popups->OpenUnlockPopups();
      } else {
        RunGoldBrickStep(0);
      }
      break;
    case HomeState::goldUnlock:
      RunGoldBrickStep(kAfterUnlockPopupDelay);
      break;
    case HomeState::challengeUnlock:
    case HomeState::bgProgress:
    case HomeState::bgUnlock:
      RunGoldBrickStep(0);
      break;
    case HomeState::bgJigsaw:
      HideMask();
      jigsawEnded_ = true;
      break;
    case HomeState::goldBrickGain:
      HideMask();
      // Assigned directly, because SetHomeState would raise the mask that was just lowered.
      homeState = HomeState::origin;
      OpenPendingDailyReward();
      break;
    case HomeState::origin:
    default:
      HideMask();
      break;
  }
}

void HomeStateControl::RunGoldBrickStep(float delay) {
  // The state is set first, so that an end reported at once is already handled as the end of
  // goldBrickGain.
  SetHomeState(HomeState::goldBrickGain);
  if (goldBrickSlider) {
    goldBrickSlider->RunGoldBrickAnims(delay);
  } else {
    EndCurrentStep();
  }
}

void HomeStateControl::ShowChallengeTabSpotlight() {
  if (challengeTabUnlock) {
    challengeTabUnlock->Play();
  } else {
    // Without the tab there is nothing to watch: the unlock is saved.
    EndCurrentStep();
  }
}

void HomeStateControl::HideMask() {
  if (homeSceneAnimScreenMask) homeSceneAnimScreenMask->SetActive(false);
}

void HomeStateControl::OpenPendingDailyReward() {
  if (!dailyReward || !dailyReward->autoOpenDailyRewardFlag) return;
  // The calendar's page plays its own opening sound.
  Invoke([this] {
    // Checked again because the handle may have become empty during the half second of waiting.
    if (dailyReward) dailyReward->OpenDailyRewardPopup();
  }, kDailyRewardDelay);
}

void HomeStateControl::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["homeState"] = HomeStateName(homeState);
  fields["homeStateValue"] = static_cast<std::int32_t>(homeState);
  fields["homeStateEndTrigger"] = homeStateEndTrigger;
  fields["maskShown"] = MaskShown();
  fields["sequenceRunning"] = SequenceRunning();
}

}  // namespace tritile
