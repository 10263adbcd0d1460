/*
 * Runs the win panel as a state machine: new stars, star slider, an optional treasure, an optional
 * photo, then the continue button. Enabling the panel resets it, and the RunAnimationsOnWinPanel
 * event starts it. Each step reports its end by setting animEndTrigger_, from a coroutine, a frame
 * step or a call from outside; Update consumes the trigger and TakeTransition picks the next
 * state. The coin count runs beside the last two states, and leaving goes through LeaveForHome,
 * which loads the home scene once.
 */
#include "levelend/GameEndAnim.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/services/EffectsPlayer.h"
#include "engine/services/RandomSource.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/CatPhotoLevels.h"
#include "home/HomeRun.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "level/Timer.h"
#include "levelend/GameWinRules.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/audio/AudioSettings.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

using engine::GameObject;
using engine::Handle;
using Step = GameWinAnimStatusNew;

namespace {

// The world must hold a SaveStore, as the result is dereferenced without a test.
SaveStore& Save(const engine::Component& c) { return *c.world().Get<SaveStore>(); }

}  // namespace

std::string GameEndAnim::CompleteImageAvatar(int entry) { return "photo/" + std::to_string(entry); }

void GameEndAnim::Awake() {
  // These names are the events by which the panel's animation clips call back into the sequence,
  // so they must match the names used there.
  On("RunAnimationsOnWinPanel", [this] { RunAnimationsOnWinPanel(); });
  On("GameWinAnimEndFollowHomeProgressPopup", [this] { GameWinAnimEndFollowHomeProgressPopup(); });
}

void GameEndAnim::Start() {
  CheckWired({{"winContainer", bool(winContainer)},
              {"gamePanelAnimator", bool(gamePanelAnimator)},
              {"timerScript", bool(timerScript)},
              {"star1", bool(star1)},
              {"star2", bool(star2)},
              {"star3", bool(star3)},
              {"gameManagerScript", bool(gameManagerScript)},
              {"gameWinRewardStarsSlider", bool(gameWinRewardStarsSlider)},
              {"gameWinRewardStarsSliderText", bool(gameWinRewardStarsSliderText)},
              {"treasureBoxForGameWin", bool(treasureBoxForGameWin)},
              {"gameWinCoinText", bool(gameWinCoinText)},
              {"doubleBtnText", bool(doubleBtnText)},
              {"miniGamePin", bool(miniGamePin)},
              {"pointerAnim", bool(pointerAnim)},
              {"photoCollectObj", bool(photoCollectObj)},
              {"continueButton", bool(continueButton)},
              {"photoWallButton", bool(photoWallButton)}});
}

// The panel is shown once per win; each showing starts the sequence over.
void GameEndAnim::OnEnable() { StartPanel(); }

void GameEndAnim::StartPanel() {
  currentState = Step::origin;
  animEndTrigger_ = false;
  leaving_ = false;
  wentHome_ = false;
  // While this is set, Update reads the pin each frame and keeps the multiplier text current.
  minigamePointerRunning_ = true;
  if (pointerAnim) pointerAnim->SetEnabled(true);
  if (gamePanelAnimator) gamePanelAnimator->SetBool("CloseButtonClicked", false);
  // Both ways out start locked; continue opens at the end of the sequence and the photo wall when
  // the photo has been shown.
  if (continueButton) continueButton->SetInteractable(false);
  if (continueButtonAnim) continueButtonAnim->SetBool("ShowContinueBtn", false);
  if (photoWallButton) photoWallButton->SetInteractable(false);
  // Kept for the whole showing: star record, photo and label all need the level just won, even
  // after IncreaseCurrentLevel has been called. It must be set before PhotoEntry is used on the
  // next line.
  currentLevel_ = Save(*this).GetInt(keys::CurrentLevel, 1);
  if (photoWallButton) photoWallButton->gameObject().SetActive(PhotoEntry() >= 0);
  for (auto& star : {star1, star2, star3}) {
    if (star) star->SetActive(false);
  }
  if (confetti) confetti->Play();
}

// Gives the position of the level in the photo list, or -1 when this level unlocks no photo.
int GameEndAnim::PhotoEntry() const {
  const auto& levels = CatPhotoLevels::unlockPhotoLevels;
  const auto found = std::find(levels.begin(), levels.end(), currentLevel_);
  return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// Sets the base reward and shows it at once. SetCoinTargetForAD measures its extra coins against
// this value, so it has to be set first.
void GameEndAnim::SetGameWinPopupCoin(int value) {
  coinRewardOfGameWin_ = value;
  coins_.Reset(value);
  ShowCoins();
}

void GameEndAnim::ShowCoins() {
  if (gameWinCoinText) gameWinCoinText->SetText("+ " + std::to_string(coins_.Shown()));
}

void GameEndAnim::SetCoinTargetForAD(int value) {
  SetCoinTargetValue(value);
  SaveStore& save = Save(*this);
  // Only the difference is added to the saved coins: a reward of 20 raised to 60 adds 40. The save
  // is updated at once, while the panel still counts up to the new value.
  save.SetInt(keys::Coins, save.GetInt(keys::Coins) + (value - coinRewardOfGameWin_));
}

void GameEndAnim::SetCoinTargetValue(int value) { coins_.RunTo(value); }

void GameEndAnim::PlayCountingCoinSFX() {
  engine::EffectsPlayer* effects = world().services().effects;
  // A nonzero countingLoop_ means a loop is already playing; starting another would lose the id
  // needed to stop the first.
  if (countingLoop_ != 0 || !effects || !AudioSettings::SfxOn(world())) return;
  countingLoop_ = effects->StartLoop(sounds::coinCounting.path);
}

void GameEndAnim::StopCountingSFX() {
  if (countingLoop_ == 0) return;
  if (engine::EffectsPlayer* effects = world().services().effects) effects->StopLoop(countingLoop_);
  countingLoop_ = 0;
}

// The loop is played by the effects service and not by this component, so it must be stopped
// before its id is gone.
void GameEndAnim::OnDestroy() { StopCountingSFX(); }

void GameEndAnim::StopMiniGamePointer() {
  if (pointerAnim) pointerAnim->SetEnabled(false);
  minigamePointerRunning_ = false;
  // One last reading after the animator is off, so the text and doubleBtnCount match where the pin
  // came to rest.
  UpdateAdBtnText();
}

void GameEndAnim::UpdateAdBtnText() {
  if (!miniGamePin) return;
  // The multiplier depends on the pin's horizontal position alone.
  doubleBtnCount = GameWinRules::Multiplier(miniGamePin->localPosition().x);
  if (doubleBtnText) doubleBtnText->SetText("x" + std::to_string(doubleBtnCount));
}

void GameEndAnim::RunAnimationsOnWinPanel() {
  // A repeated event finds the state moved on and is ignored, so stars are not awarded twice in
  // one showing.
  if (currentState != Step::origin) return;
  SaveStore& save = Save(*this);
  const int earned = timerScript ? timerScript->levelStarCount : 0;
  const IntKey bestKey = keys::LevelStars(currentLevel_);
  // The saved best is compared with this result before it is overwritten below; the other order
  // would leave no new stars to show.
  const GameWinRules::NewStars stars = GameWinRules::StarsToAnimate(earned, save.GetInt(bestKey));
  if (stars.count > 0) save.SetInt(bestKey, std::min(earned, 3));
  std::vector<Handle<GameObject>> pictures;
  const std::array<Handle<GameObject>, 3> all{star1, star2, star3};
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (stars.isNew[i]) pictures.push_back(all[i]);
  }
  // Set before the coroutine starts: with no new stars it has nothing to wait for, and its trigger
  // must find the state at stars.
  currentState = Step::stars;
  StartCoroutine(ShowStarAnimAfterDelay(std::move(pictures), stars.isNew[0]));
}

engine::Coroutine GameEndAnim::ShowStarAnimAfterDelay(std::vector<Handle<GameObject>> newStars, bool firstIsNew) {
  for (auto& star : newStars) {
    PlayLevelSound(world(), sounds::gameWinStar);
    if (star) star->SetActive(true);
    // The pause follows each star, the last included, so every stamp is seen before the slider
    // moves.
    co_await engine::Wait(kStarStampSeconds);
  }
  if (firstIsNew) PlayLevelSound(world(), sounds::gameWinSlider);
  SaveStore& save = Save(*this);
  const int collected = save.GetInt(keys::GameWinStars);
  // The slider starts from the old total, limited to its range, and fills up to the new one in the
  // slider state.
  currentGameWinStars_ = static_cast<float>(std::clamp(collected, 0, GameWinRules::kTreasureStars));
  newGameWinStars_ = GameWinRules::SliderTarget(collected, static_cast<int>(newStars.size()));
  // Saved before the slider has moved, so the stars are kept if the panel is left during the
  // animation.
  save.SetInt(keys::GameWinStars, newGameWinStars_);
  if (gameWinRewardStarsSliderText) {
    gameWinRewardStarsSliderText->SetText(std::to_string(newGameWinStars_) + "/20");
  }
  if (gameManagerScript) gameManagerScript->IncreaseCurrentLevel();
  // Ends the stars state; Update acts on it.
  animEndTrigger_ = true;
}

void GameEndAnim::SetSlider(float stars) {
  // The slider takes a fraction, so stars are divided by the number a treasure costs.
  if (gameWinRewardStarsSlider) gameWinRewardStarsSlider->SetValue(stars / GameWinRules::kTreasureStars);
}

void GameEndAnim::Update(float dt) {
  if (minigamePointerRunning_) UpdateAdBtnText();
  RunStep(dt);
  if (!animEndTrigger_) return;
  // Cleared before the transition, because RunPhotoWallAnim may set it again to skip its state;
  // clearing afterwards would lose that and stall the sequence.
  animEndTrigger_ = false;
  TakeTransition();
}

void GameEndAnim::RunStep(float dt) {
  switch (currentState) {
    case Step::slider: {
      // A slider that was already full (its treasure unclaimed at the last
      // win) goes straight on to the treasure.
      const auto target = static_cast<float>(newGameWinStars_);
      if (currentGameWinStars_ < target) {
        currentGameWinStars_ = std::min(target, currentGameWinStars_ + dt * GameWinRules::kSliderFillSpeed);
        SetSlider(currentGameWinStars_);
      }
      if (currentGameWinStars_ >= target) animEndTrigger_ = true;
      break;
    }
    case Step::emptySlider:
      // Drains the bar after the treasure was claimed. ResetGameWinStars has already saved 0, so
      // this is display only.
      currentGameWinStars_ = std::max(0.0f, currentGameWinStars_ - dt * GameWinRules::kSliderEmptySpeed);
      SetSlider(currentGameWinStars_);
      if (currentGameWinStars_ <= 0) animEndTrigger_ = true;
      break;
    case Step::photoWall:
    case Step::showContinue:
      // Coins count only in these two states, so a run started earlier waits until the treasure
      // part is over.
      CountCoins(dt);
      break;
    default:
      break;
  }
}

void GameEndAnim::CountCoins(float dt) {
  // Step is true once per run, so the sound and light below play once. A plain count without a run
  // just refreshes the text.
  const bool arrived = coins_.Step(dt);
  ShowCoins();
  if (!arrived) return;
  StopCountingSFX();
  PlayLevelSound(world(), sounds::coin);
  if (coinLight) coinLight->SetActive(true);
  if (coinLightAnim) coinLightAnim->SetTrigger("ShowLight");
  // This also ends the photoWall state if it is still waiting; in showContinue the trigger has no
  // effect.
  animEndTrigger_ = true;
}

void GameEndAnim::TakeTransition() {
  switch (currentState) {
    case Step::stars:
      currentState = Step::slider;
      break;
    case Step::slider:
      // A full bar opens the treasure and waits there until ResetGameWinStars is called; any less
      // goes on to the photo.
      if (currentGameWinStars_ >= GameWinRules::kTreasureStars) {
        currentState = Step::starReward;
        SetPageTreasureBoxForGameWin();
      } else {
        currentState = Step::photoWall;
        RunPhotoWallAnim();
      }
      break;
    case Step::starReward:
      currentState = Step::emptySlider;
      break;
    case Step::emptySlider:
      currentState = Step::photoWall;
      RunPhotoWallAnim();
      break;
    case Step::photoWall:
      currentState = Step::showContinue;
      if (continueButton) continueButton->SetInteractable(true);
      if (continueButtonAnim) continueButtonAnim->SetBool("ShowContinueBtn", true);
      break;
    default:
      break;
  }
}

// Fills the treasure page with coins and one kind of booster: kind 1 shows undo, 2 hint and 3
// shuffle. Without a random source it offers 5 coins and one undo.
void GameEndAnim::SetPageTreasureBoxForGameWin() {
  engine::RandomSource* random = world().services().random;
  const int coins = random ? random->Range(5, 20) : 5;
  const int kind = random ? random->Range(1, 4) : 1;
  const int amount = random ? random->Range(1, 4) : 1;
  if (starRewardCoinText) starRewardCoinText->SetText(std::to_string(coins));
  if (starRewardBoosterText) starRewardBoosterText->SetText(std::to_string(amount));
  if (imageUndo) imageUndo->SetActive(kind == 1);
  if (imageHint) imageHint->SetActive(kind == 2);
  if (imageShuffle) imageShuffle->SetActive(kind == 3);
  if (treasureBoxForGameWin) treasureBoxForGameWin->SetActive(true);
}

void GameEndAnim::ResetGameWinStars() {
  newGameWinStars_ = 0;
  Save(*this).SetInt(keys::GameWinStars, 0);
  if (gameWinRewardStarsSliderText) gameWinRewardStarsSliderText->SetText("0/20");
  // The trigger is set only while the treasure is the current step, so a call at another time
  // resets the stars without skipping a step.
  if (currentState == Step::starReward) animEndTrigger_ = true;
}

void GameEndAnim::RunPhotoWallAnim() {
  const int entry = PhotoEntry();
  if (entry < 0) {
    // No photo for this level: the state ends itself and the continue button follows on the next
    // Update.
    animEndTrigger_ = true;
    return;
  }
  // Picture names count from 1 and list positions from 0, so the first entry shows "photo/1".
  if (photoCollectImage) photoCollectImage->SetSprite(CompleteImageAvatar(entry + 1));
  if (photoCollectObjText) photoCollectObjText->SetText("lv." + std::to_string(currentLevel_));
  Invoke([this] { ShowPhotoAfterDelay(); }, kPhotoDelaySeconds);
}

void GameEndAnim::ShowPhotoAfterDelay() {
  PlayLevelSound(world(), sounds::popupOpen);
  if (photoCollectObj) photoCollectObj->SetActive(true);
}

void GameEndAnim::SetPhotoWallBtn() {
  if (photoWallButton) photoWallButton->SetInteractable(true);
}

// Opens the photo wall button in any state, but advances the sequence only from photoWall; the
// coin count may already have moved it on.
void GameEndAnim::PhotoAnimEventEnd() {
  SetPhotoWallBtn();
  if (currentState == Step::photoWall) animEndTrigger_ = true;
}

void GameEndAnim::ContinueButtonClicked() { LeaveForHome(HomeRun::mainPage); }

void GameEndAnim::PhotoWallButtonClicked() { LeaveForHome(HomeRun::photoWallPage); }

void GameEndAnim::LeaveForHome(int homePage) {
  // The first press decides the page; a later press on either button must not change it while the
  // panel closes.
  if (leaving_) return;
  leaving_ = true;
  PlayLevelSound(world(), sounds::button);
  world().Get<HomeRun>()->homeScenePageID = homePage;
  if (continueButton) continueButton->SetInteractable(false);
  if (photoWallButton) photoWallButton->SetInteractable(false);
  if (gamePanelAnimator) gamePanelAnimator->SetBool("CloseButtonClicked", true);
  // The closing clip leads home; should its end never come (an animator
  // switched off, a clip without its event), the way home still opens.
  Invoke([this] { GameWinAnimEndFollowHomeProgressPopup(); }, PopupClips::kCloseFallbackSeconds);
}

void GameEndAnim::GameWinAnimEndFollowHomeProgressPopup() {
  // Both the clip's event and the fallback timer can arrive here. leaving_ rejects an event that
  // no button caused, and wentHome_ lets only the first caller load the scene.
  if (!leaving_ || wentHome_) return;
  wentHome_ = true;
  StopCountingSFX();
  if (winContainer) winContainer->SetActive(false);
  // Set before the scene loads, so the home scene finds it together with the page chosen in
  // LeaveForHome.
  world().Get<HomeRun>()->showHomeProgressPopup = true;
  world().LoadScene("HomeScene");
}

void GameEndAnim::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["currentState"] = GameWinAnimStatusName(currentState);
  fields["currentGameWinStars"] = currentGameWinStars_;
  fields["newGameWinStars"] = newGameWinStars_;
  fields["coinRewardOfGameWin"] = coinRewardOfGameWin_;
  fields["coinTargetValue"] = coins_.target();
  fields["coinShown"] = coins_.Shown();
  fields["doubleBtnCount"] = doubleBtnCount;
  fields["minigamePointerRunning"] = minigamePointerRunning_;
}

}  // namespace tritile
