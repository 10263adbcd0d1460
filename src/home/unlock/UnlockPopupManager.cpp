/*
 * Chooses and fills the popups of a home visit after a win. Start takes a one-time flag,
 * StartPopups copies the won level's milestone into members, and the milestone type picks the
 * popup. A progress popup hands over to its animation, which calls back StartSlider; from then on
 * Update fills the bar. Unlock popups for coins and themes come later through OpenUnlockPopups,
 * from the same copied members. Where a popup or its animation is not set, the step is ended here,
 * because nothing else would end it.
 */
#include "home/unlock/UnlockPopupManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"
#include "home/CatPhotoLevels.h"
#include "home/HomeRun.h"
#include "home/HomeStateControl.h"
#include "home/unlock/HomeAfterGameWinPopupsAnim.h"
#include "home/unlock/MilestoneSteps.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/Languages.h"

namespace tritile {
namespace {

// The marks of a cat marker, by child index.
constexpr int kFlipMarkChild = 4;
constexpr int kReachedMarkChild = 5;

// Ids count from 1, so entry 0 is not used. An id outside the list gives the static empty string,
// which outlives the call and keeps the returned reference valid.
const std::string& Picture(const std::vector<std::string>& pictures, std::int32_t id) {
  static const std::string none;
  if (id < 1 || id >= static_cast<std::int32_t>(pictures.size())) return none;
  return pictures[static_cast<size_t>(id)];
}

void ShowChild(engine::GameObject& object, int index) {
  if (engine::GameObject* child = object.GetChild(index)) child->SetActive(true);
}

}  // namespace

void UnlockPopupManager::Start() {
  // The state machine is at rest before the first popup sets a state.
  if (stateControl) stateControl->ResetState();
  // Cleared on each start, even when no popup follows, so nothing from earlier fields steers this
  // visit.
  showUnlockThemePopupFlag = false;
  showUnlockGoldPopupFlag = false;
  startSliderFlag = false;
  hasIndicatorFlipAnim = false;
  HomeRun* run = world().Get<HomeRun>();
  if (!run || !run->showHomeProgressPopup) return;
  // Taken back before anything is shown, so the next home visit does not repeat the sequence.
  run->showHomeProgressPopup = false;
  if (balloonCat) balloonCat->SetActive(false);
  StartPopups();
}

void UnlockPopupManager::StartPopups() {
  // Comes before the checks below, so the hint can appear even when they stop the popups.
  ShowDressUpBtnTutorial();
  SaveStore* save = world().Get<SaveStore>();
  BgDB* db = BgDB::instance(world());
  if (!save || !db || !db->loaded()) return;
  const std::int32_t level = save->GetInt(keys::HighestEnteredLevel);
  // Holds when the current level is one past the highest entered: 24 entered and 25 current runs
  // the popups for level 24, while 24 entered and 12 current shows nothing.
  if (save->GetInt(keys::CurrentLevel) != level + 1) return;

  // The answer is left in the fields of db, so this call must come before the copies below.
  db->GetMilestone(level);
  milestoneID_ = db->milestoneID;
  unlockingID_ = db->milestoneUnlockingID;
  totalLevels_ = db->milestoneTotalLevels;
  localLevel_ = db->milestoneLocalLevelId;
  const bool last = db->IsMilestoneLastLevel(level);
  // Must follow the copies above: the markers are picked by milestoneID_, spaced by totalLevels_
  // and compared with localLevel_.
  SetCatIndicators();

  switch (db->milestoneType) {
    case MilestoneType::gold:
      // Set before the popup is shown, because the popup passes it to Play as the direction: the
      // last level sends the cat to the milestone tab, an earlier one to the start button.
      showUnlockGoldPopupFlag = last;
      if (stateControl) stateControl->SetHomeState(HomeState::goldProgress);
      // In a gold milestone the unlocking id is the number of coins, shown as "x" and the amount.
      ShowGoldProgressPopup(unlockingID_);
      break;
    case MilestoneType::bg:
      if (last) {
        if (stateControl) stateControl->SetHomeState(HomeState::bgUnlock);
        ShowUnlockBgPopup(unlockingID_);
      } else {
        // This state may be short-lived: on a level without a curtain piece ShowJigsawPopup moves
        // on to bgProgress.
        if (stateControl) stateControl->SetHomeStateWithoutMask(HomeState::bgJigsaw);
        ShowJigsawPopup(unlockingID_);
      }
      break;
    case MilestoneType::theme:
      showUnlockThemePopupFlag = last;
      if (stateControl) stateControl->SetHomeState(HomeState::themeProgress);
      ShowThemeProgressPopup(unlockingID_);
      break;
  }
}

void UnlockPopupManager::ShowDressUpBtnTutorial() {
  SaveStore* save = world().Get<SaveStore>();
  // The hint needs the exact stored value "no". It is marked "yes" before the object is checked,
  // so the chance is used up even when no hint object is set.
  if (!save || save->GetString(keys::MakeUpTutorialShowed) != "no") return;
  save->SetString(keys::MakeUpTutorialShowed, "yes");
  if (dressUpBtnTutorial) dressUpBtnTutorial->SetActive(true);
}

// The part shared by the three looks: sound, particles, texts and the bar's starting value. It
// reads the copied milestone, so StartPopups must have filled that first.
void UnlockPopupManager::ShowUnifyProgressPopup() {
  SoundManager::PlaySound(world(), sounds::progressPopup);
  ShowWinParticles();
  if (progressDescription) {
    progressDescription->SetText(languages ? languages->TranslateProgressPopupDescription(
                                                 totalLevels_, progressDescription.get())
                                           : std::to_string(totalLevels_));
  }
  if (progressBarText) {
    progressBarText->SetText(std::to_string(localLevel_) + "/" + std::to_string(totalLevels_));
  }
  // The bar starts one level back and waits for StartSlider. On level 7 of 20 it stands at 6 / 20
  // = 0.3 and later fills to 7 / 20 = 0.35.
  progressPopupSliderCurrentValue = static_cast<float>(localLevel_ - 1);
  progressPopupSliderTargetValue = static_cast<float>(localLevel_);
  SetBarFill();
  shown_ = "progress";
}

// The three looks share one popup, so each look sets the visibility of every icon; one left out
// would keep what an earlier look had set.
void UnlockPopupManager::ShowThemeProgressPopup(std::int32_t themeID) {
  ShowUnifyProgressPopup();
  if (BgDB* db = BgDB::instance(world()); db && progressThemeIcon) {
    progressThemeIcon->SetSprite(Picture(db->unlockThemeImagesDatabase, themeID));
  }
  if (progressThemeIcon) progressThemeIcon->gameObject().SetActive(true);
  if (progressCoinIcon) progressCoinIcon->SetActive(false);
  if (progressCoinText) progressCoinText->gameObject().SetActive(false);
  if (progressBgIcon) progressBgIcon->gameObject().SetActive(false);
  if (progressPopupAnim) {
    // From here the animation owns the step and ends it when the cat lands or cannot fly. Without
    // an animation the step has to end in the branch below.
    progressPopupAnim->Play(showUnlockThemePopupFlag);
  } else {
    EndStep();
  }
}

void UnlockPopupManager::ShowGoldProgressPopup(std::int32_t coinAmount) {
  ShowUnifyProgressPopup();
  if (progressThemeIcon) progressThemeIcon->gameObject().SetActive(false);
  if (progressCoinIcon) progressCoinIcon->SetActive(true);
  if (progressCoinText) {
    progressCoinText->gameObject().SetActive(true);
    progressCoinText->SetText("x" + std::to_string(coinAmount));
  }
  if (progressBgIcon) progressBgIcon->gameObject().SetActive(false);
  if (progressPopupAnim) {
    progressPopupAnim->Play(showUnlockGoldPopupFlag);
  } else {
    EndStep();
  }
}

void UnlockPopupManager::ShowBgProgressPopup(std::int32_t bgID) {
  ShowUnifyProgressPopup();
  if (progressThemeIcon) progressThemeIcon->gameObject().SetActive(false);
  if (progressCoinIcon) progressCoinIcon->SetActive(false);
  if (progressCoinText) progressCoinText->gameObject().SetActive(false);
  if (progressBgIcon) {
    if (BgDB* db = BgDB::instance(world())) progressBgIcon->SetSprite(Picture(db->bgDatabase, bgID));
    progressBgIcon->gameObject().SetActive(true);
  }
  // A background milestone's middle level always sends the cat to play on.
  if (progressPopupAnim) {
    progressPopupAnim->Play(false);
  } else {
    EndStep();
  }
}

// Decides between a curtain piece and the progress popup. In a span of 20 levels, local level 8
// takes a piece (8 % 2 is 0) and 7 shows progress.
void UnlockPopupManager::ShowJigsawPopup(std::int32_t bgID) {
  ShowWinParticles();
  if (BgDB* db = BgDB::instance(world()); db && jigsawPicture) {
    jigsawPicture->SetSprite(Picture(db->bgDatabase, bgID));
  }
  switch (MilestoneSteps::JigsawStepFor(totalLevels_, localLevel_)) {
    case JigsawStep::curtain:
      shown_ = "jigsaw";
      // The curtain jigsaw takes a piece away and ends the step itself.
      if (unlockRandomCurtain && unlockRandomCurtain()) return;
      // Reached when no curtain function is set or it answered false, so no jigsaw is going to end
      // the step.
      EndStep();
      break;
    case JigsawStep::progress:
      // The state is still bgJigsaw here and has to change before the progress popup opens.
      if (stateControl) stateControl->SetHomeState(HomeState::bgProgress);
      ShowBgProgressPopup(unlockingID_);
      break;
    case JigsawStep::nothing:
      // A span the curtain has no steps for: nothing to show, the page is
      // free at once.
      EndStep();
      break;
  }
}

void UnlockPopupManager::ShowUnlockThemePopup(std::int32_t themeId) {
  SoundManager::PlaySound(world(), sounds::unlockBgAndTheme);
  ShowWinParticles();
  // Saved and announced before the popup is checked, so the new status stays even when there is no
  // popup to show. Once the popup is open, this method leaves the step running.
  if (SaveStore* save = world().Get<SaveStore>()) save->SetInt(keys::ThemeStatus(themeId), 2);
  if (themeBeingUnlocked) themeBeingUnlocked(themeId);
  if (!unlockThemePopup) {
    EndStep();
    return;
  }
  if (BgDB* db = BgDB::instance(world()); db && unlockThemeImage) {
    unlockThemeImage->SetSprite(Picture(db->unlockThemeImagesDatabase, themeId));
  }
  unlockThemePopup->SetActive(true);
  shown_ = "unlockTheme";
}

void UnlockPopupManager::ShowUnlockBgPopup(std::int32_t bgID) {
  SoundManager::PlaySound(world(), sounds::unlockBgAndTheme);
  // As with themes, the status is written and the callback told first. StartPopups calls this
  // directly on a background's last level, with no progress popup before it.
  if (SaveStore* save = world().Get<SaveStore>()) save->SetInt(keys::BgStatus(bgID), 2);
  if (bgBeingUnlocked) bgBeingUnlocked(bgID);
  if (!unlockBgPopup) {
    EndStep();
    return;
  }
  if (BgDB* db = BgDB::instance(world()); db && unlockBgImage) {
    unlockBgImage->SetSprite(Picture(db->bgDatabase, bgID));
  }
  unlockBgPopup->SetActive(true);
  shown_ = "unlockBg";
}

// Shows the amount but adds no coins to the save.
void UnlockPopupManager::ShowUnlockGoldPopup(std::int32_t coinAmount) {
  SoundManager::PlaySound(world(), sounds::popup20Star);
  ShowWinParticles();
  if (!unlockGoldPopup) {
    EndStep();
    return;
  }
  if (unlockGoldCoinText) unlockGoldCoinText->SetText("x" + std::to_string(coinAmount));
  unlockGoldPopup->SetActive(true);
  shown_ = "unlockGold";
}

// Relies on unlockingID_ from StartPopups, so that must have run first. The background popup has
// no case here because StartPopups opens it itself.
void UnlockPopupManager::OpenUnlockPopups() {
  if (!stateControl) return;
  switch (stateControl->homeState) {
    case HomeState::goldUnlock: ShowUnlockGoldPopup(unlockingID_); break;
    case HomeState::themeUnlock: ShowUnlockThemePopup(unlockingID_); break;
    default: break;
  }
}

void UnlockPopupManager::SetCatIndicators() {
  // Reset before the early return, so a marker from an earlier call cannot flip.
  hasIndicatorFlipAnim = false;
  indicatorToFlip = {};
  BgDB* db = BgDB::instance(world());
  if (!db) return;
  const std::vector<std::int32_t> spots = MilestoneSteps::IndicatorSpots(
      db->milestoneLevel, milestoneID_, CatPhotoLevels::progressBarCatIndicatorLevels);
  for (const std::int32_t spot : spots) InstantiateCatIndicator(spot);
}

void UnlockPopupManager::InstantiateCatIndicator(std::int32_t indicatorLocalID) {
  if (!indicatorContainer || !indicatorTemplate.build) return;
  engine::GameObject& marker = world().Instantiate(indicatorTemplate, indicatorContainer.get());
  // With 20 levels the step is 31, so spot 4 lands at 4 * 31 - 435 = -311.
  marker.SetLocalPosition(
      MilestoneSteps::IndicatorPosition(MilestoneSteps::IndicatorStep(totalLevels_), indicatorLocalID));
  ++indicatorCount_;
  // Markers behind the won level get their mark at once, the one on it waits for the bar, and
  // those ahead stay unmarked.
  if (indicatorLocalID < localLevel_) {
    ShowChild(marker, kReachedMarkChild);
  } else if (indicatorLocalID == localLevel_) {
    indicatorToFlip = marker;
    hasIndicatorFlipAnim = true;
  }
}

void UnlockPopupManager::Update(float dt) {
  if (startSliderFlag && progressPopupSliderTargetValue > progressPopupSliderCurrentValue) {
    // Seconds are added straight to a value counted in levels, so one level takes one second, the
    // same as the animation's kFillSeconds. The minimum stops a long frame from overshooting.
    progressPopupSliderCurrentValue =
        std::min(progressPopupSliderTargetValue, progressPopupSliderCurrentValue + dt);
    SetBarFill();
  }
  // Fires half a level before the target: with a target of 7, once the bar reaches 6.5. The flag
  // is cleared first, so the mark and its sound come once.
  if (hasIndicatorFlipAnim && progressPopupSliderCurrentValue >= progressPopupSliderTargetValue - 0.5f) {
    hasIndicatorFlipAnim = false;
    if (indicatorToFlip) {
      ShowChild(*indicatorToFlip, kFlipMarkChild);
      PlayProgressBarReachIndicatorSFX();
    }
  }
}

void UnlockPopupManager::PlayProgressBarReachIndicatorSFX() { SoundManager::PlaySound(world(), sounds::reachGoal); }

void UnlockPopupManager::SetBarFill() {
  // A total of zero or less would make the division below meaningless, so the bar is left as it
  // is.
  if (!progressBarFill || totalLevels_ <= 0) return;
  progressBarFill->SetFillAmount(progressPopupSliderCurrentValue / static_cast<float>(totalLevels_));
}

void UnlockPopupManager::ShowWinParticles() {
  if (!winParticles) return;
  winParticles->SetActive(true);
  if (auto* effect = winParticles->GetComponent<engine::ParticleEffect>()) effect->Play();
}

void UnlockPopupManager::EndStep() {
  if (stateControl) stateControl->EndCurrentStep();
}

void UnlockPopupManager::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["showUnlockThemePopupFlag"] = showUnlockThemePopupFlag;
  fields["showUnlockGoldPopupFlag"] = showUnlockGoldPopupFlag;
  fields["progressPopupSliderCurrentValue"] = progressPopupSliderCurrentValue;
  fields["progressPopupSliderTargetValue"] = progressPopupSliderTargetValue;
  fields["startSliderFlag"] = startSliderFlag;
  fields["hasIndicatorFlipAnim"] = hasIndicatorFlipAnim;
  fields["milestoneID"] = milestoneID_;
  fields["milestoneUnlockingID"] = unlockingID_;
  fields["milestoneTotalLevels"] = totalLevels_;
  fields["milestoneLocalLevelId"] = localLevel_;
  fields["indicators"] = indicatorCount_;
  // Names the last popup filled; closing a popup does not clear it.
  fields["lastShown"] = shown_;
}

}  // namespace tritile
