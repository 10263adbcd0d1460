#pragma once

#include <functional>

#include "ads/RewardType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "presentation/localization/TipsType.h"

namespace tritile {

class BoosterIncreaseAnim;
class GameEndAnim;
class GameEndLoseAnim;
class GameManager;
class Shop;
class SpecialButtons;
class TipBanner;
class TreasureBox20Star;
class UnlockSlotPopup;

// The level scene's rewarded-ad flows: its buttons ask the ad gateway for
// a video with a purpose; the frame after the viewer earned it, this grants
// the reward of that purpose (revive, booster, 20-star chest, win coins,
// extra slot, and the treasure box, piggy bank and lucky wheel through
// their hooks). Purposes of other dispatchers are left for them.
class AdmobManager : public engine::Component {
 public:
  static constexpr float kReviveLockSeconds = 3.0f;
  static constexpr float kAdLockSeconds = 10.0f;
  static constexpr float kLuckyWheelLockSeconds = 20.0f;
  static constexpr float kReviveUndoDelay = 0.7f;
  static constexpr float kBoosterRewardDelay = 0.5f;
  // The look of the win's coin button once its one video has been asked for.
  static constexpr engine::Color kSpentButtonTint{0.62f, 0.62f, 0.62f, 1.0f};

  engine::Handle<GameManager> gameManagerScript;
  engine::Handle<GameEndLoseAnim> losePopupScript;
  engine::Handle<GameEndAnim> winPopupScript;
  engine::Handle<TreasureBox20Star> gameWin20StarScript;
  engine::Handle<SpecialButtons> speicalButtonsScript;
  engine::Handle<BoosterIncreaseAnim> boosterIncreaseAnimScript;
  engine::Handle<Shop> shopScript;
  engine::Handle<UnlockSlotPopup> unlockSlotPopupScript;
  engine::Handle<TipBanner> tipBannerScript;
  engine::Handle<engine::Button> gameWinDoubleCoinButton;
  engine::Handle<engine::GameObject> treasureBoxBeforeDialog;

  // The rewards of features this scene may hold: each runs when its video
  // was watched, once the feature has plugged in.
  std::function<void()> treasureBoxReward;
  std::function<void()> treasureBoxAfterDialogClaim;
  std::function<void()> piggyBankReward;
  std::function<void()> luckyWheelSpin;

  static bool OwnsPurpose(RewardType type);

  // Buttons.
  void BoosterButtonClicked(engine::Button& button);
  void ReviveByAdBtnClicked(engine::Button& button);
  void ReviveByCoinBtnClicked(engine::Button& button);
  void GameWin20StarRewardX2BtnClicked(engine::Button& button);
  void GameWin20StarRewardBtnClicked(engine::Button& button);
  void BeforePopupYesBtnClicked(engine::Button& button);
  void AfterDialogClaimBtnClicked(engine::Button& button);
  void PiggyButtonClicked(engine::Button& button);
  void LuckyWheelButtonClicked(engine::Button& button);
  void UnlockSlotWatchAdButtonClicked(engine::Button& button);
  void GameWinDoubleCoinBtnClicked();

  // Rewards.
  void EarnedReviveReward();
  void EarnedBoosterReward();
  void EarnedTreasureForGameWinReward(int times);
  void EarnedTreasureReward();
  void EarnedPiggyReward();
  void EarnedUnlockSlotReward();
  void EarnedGameWinCoinReward();

  void StopContinusClick(engine::Button& button, float seconds);

  std::string TypeName() const override { return "AdmobManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  // The request pattern every ad button shares; false when nothing was
  // asked for (no network).
  bool RequestRewardVideo(RewardType type);
  bool Online() const;
  void ShowTip(TipsType tip) const;
  void SendReviveStart();
  bool RunHook(const std::function<void()>& hook, const char* reward) const;

  bool gameWinCoinGranted_ = false;
  int grants_ = 0;
};

}  // namespace tritile
