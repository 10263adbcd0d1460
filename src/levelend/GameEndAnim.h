#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "levelend/CoinCounter.h"
#include "levelend/GameWinAnimStatusNew.h"

namespace tritile {

class GameManager;
class Timer;
class TreasureBox20Star;

// The win panel's sequence: the new stars stamp in, the 20-star slider
// fills (and opens its treasure when full), the level's photo is collected,
// the win coins count up (multiplied by the coin ad if the player wants)
// and the continue button leads home. One step runs at a time; a step's
// end sets `animEndTrigger` and the next frame moves on.
class GameEndAnim : public engine::Component {
 public:
  // The pin's swing: half its way across the scale, and one round trip.
  static constexpr float kPinHalfWidth = 300.0f;
  static constexpr float kPinPeriod = 1.6f;
  static constexpr float kStarStampSeconds = 0.25f;
  static constexpr float kPhotoDelaySeconds = 0.5f;

  engine::Handle<engine::GameObject> winContainer;
  engine::Handle<engine::Animator> gamePanelAnimator;
  engine::Handle<Timer> timerScript;
  engine::Handle<engine::GameObject> star1, star2, star3;
  engine::Handle<GameManager> gameManagerScript;
  engine::Handle<engine::Slider> gameWinRewardStarsSlider;
  engine::Handle<engine::Text> gameWinRewardStarsSliderText;
  engine::Handle<engine::GameObject> treasureBoxForGameWin;
  engine::Handle<TreasureBox20Star> treasureBoxScript;
  engine::Handle<engine::Text> starRewardCoinText, starRewardBoosterText;
  engine::Handle<engine::GameObject> imageUndo, imageHint, imageShuffle;
  engine::Handle<engine::Text> gameWinCoinText;
  engine::Handle<engine::GameObject> coinLight;
  engine::Handle<engine::Animator> coinLightAnim;
  engine::Handle<engine::Text> doubleBtnText;
  int doubleBtnCount = 5;
  engine::Handle<engine::GameObject> miniGamePin;
  engine::Handle<engine::Animator> pointerAnim;
  engine::Handle<engine::GameObject> photoCollectObj;
  engine::Handle<engine::Image> photoCollectImage;
  engine::Handle<engine::Text> photoCollectObjText;
  engine::Handle<engine::Button> continueButton;
  engine::Handle<engine::Animator> continueButtonAnim;
  engine::Handle<engine::Button> photoWallButton;
  // The confetti of a win.
  engine::Handle<engine::ParticleEffect> confetti;
  GameWinAnimStatusNew currentState = GameWinAnimStatusNew::origin;

  // The photo of the i-th photo level is entry i + 1 (entry 0 is the
  // wall's empty frame).
  static std::string CompleteImageAvatar(int entry);

  void RunAnimationsOnWinPanel();
  void SetGameWinPopupCoin(int value);
  // The coin ad's reward: runs to `value`, paying what the panel's opening
  // did not (the drawn coins were paid then).
  void SetCoinTargetForAD(int value);
  void SetCoinTargetValue(int value);
  void PlayCountingCoinSFX();
  void StopCountingSFX();
  void StopMiniGamePointer();
  void UpdateAdBtnText();
  void ResetGameWinStars();
  void SetPageTreasureBoxForGameWin();
  void RunPhotoWallAnim();
  void PhotoAnimEventEnd();
  void SetPhotoWallBtn();
  void ContinueButtonClicked();
  // The photo-wall button: home, with the photo wall to be opened there.
  void PhotoWallButtonClicked();
  void GameWinAnimEndFollowHomeProgressPopup();

  int coinTargetValue() const { return coins_.target(); }
  int coinRewardOfGameWin() const { return coinRewardOfGameWin_; }
  bool minigamePointerRunning() const { return minigamePointerRunning_; }
  float currentGameWinStars() const { return currentGameWinStars_; }

  std::string TypeName() const override { return "GameEndAnim"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void StartPanel();
  // Both ways out of the panel: it closes, then the home scene loads on
  // `homePage`.
  void LeaveForHome(int homePage);
  void RunStep(float dt);
  void TakeTransition();
  void CountCoins(float dt);
  engine::Coroutine ShowStarAnimAfterDelay(std::vector<engine::Handle<engine::GameObject>> newStars,
                                           bool firstIsNew);
  void ShowPhotoAfterDelay();
  void ShowCoins();
  int PhotoEntry() const;
  void SetSlider(float stars);

  int currentLevel_ = 1;
  float currentGameWinStars_ = 0;
  int newGameWinStars_ = 0;
  int coinRewardOfGameWin_ = 0;
  CoinCounter coins_;
  bool minigamePointerRunning_ = false;
  bool animEndTrigger_ = false;
  bool leaving_ = false;
  bool wentHome_ = false;
  int countingLoop_ = 0;
};

}  // namespace tritile
