#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "wheel/LuckyWheelRewardType.h"
#include "wheel/WheelSectors.h"

namespace tritile {

class HomeManager;
class SpecialButtons;

// The lucky wheel popup, in the home scene (a free spin a day) and in the
// level scene (a spin for an ad). The six slots are laid out at random when
// the wheel first comes to life and keep their places for the rest of the
// scene; each spin's outcome is drawn apart from the animation, which is
// only told where to stop; the reward is paid when the spin has ended, by
// the rule of the scene it turns in. It sits on the popup's root object.
class LuckyWheel : public engine::Component {
 public:
  static constexpr int kSlots = WheelSectors::kSlotCount;
  static constexpr float kFreeSpinLockSeconds = 20.0f;
  static constexpr int kJackpotCoins = 500;
  static constexpr int kJackpotHints = 5;
  static constexpr int kBoosterCap = 99;
  // The six rewards, in the order they are shuffled from.
  static const std::array<std::string, kSlots>& RewardNames();

  std::string icon_coin = "ui/coin";
  std::string icon_undo = "ui/boosterUndo";
  std::string icon_hint = "ui/boosterHint";
  std::string icon_shuffle = "ui/boosterShuffle";
  std::array<engine::Handle<engine::Image>, kSlots> slot_images;
  std::array<engine::Handle<engine::Text>, kSlots> slot_texts;
  std::array<LuckyWheelRewardType, kSlots> slot_types{};
  LuckyWheelRewardType actualRewardType = LuckyWheelRewardType::coin;
  int actualRewardCount = 0;
  engine::Handle<engine::Image> rewardPopupImage;
  engine::Handle<engine::Text> rewardPopupText;
  engine::Handle<engine::Animator> wheelRotation;
  // The home popup's free-spin and decline buttons.
  engine::Handle<engine::Button> luckywheelADFreeButton;
  engine::Handle<engine::Button> nothanksButton;
  // The level popup's close button: it waits while the wheel turns, as a
  // popup closed mid-spin would rewind the wheel and never pay.
  engine::Handle<engine::Button> closeButton;
  // Only the level scene has booster buttons; only the home scene its
  // controller with the coin counters.
  engine::Handle<SpecialButtons> specialButtonsScript;
  engine::Handle<HomeManager> homeManagerScript;

  void InitLuckyWheel();
  std::vector<std::string> ShuffleList(std::vector<std::string> oldTiles);
  // Shows the popup (with the "popupOpen" sound).
  void OpenLuckyWheelPopup();
  void ADFreeSpinBtnClicked();
  // Draws the outcome and starts the spin that stops on it. Ignored while a
  // spin runs: the one running is paid what it shows.
  void StartRotation();
  void SetRewardPopup();
  // The end of the spin: pays by the rule of the active scene.
  void PayReward();
  void ClaimReward();
  void ClaimRewardForHomeScene();
  void StopContinusClick(engine::Button& buttonObj, float delay);
  void EnableButtonAfterDelay(engine::Handle<engine::Button> buttonObj, float seconds);
  // The popup's closing clip has ended: the popup goes.
  void LuckyWheelPopupClosed();

  bool spinning() const { return spinning_; }
  bool laidOut() const { return laidOut_; }
  const std::vector<std::string>& rewards() const { return rewards_; }
  // The spins started and paid in this scene.
  int spins() const { return spins_; }
  int paid() const { return paid_; }

  std::string TypeName() const override { return "LuckyWheel"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  const std::string& IconOf(LuckyWheelRewardType type) const;
  int SlotAmount(int slot) const;
  void Log(const std::string& line) const;

  std::vector<std::string> rewards_;
  bool laidOut_ = false;
  bool spinning_ = false;
  int spins_ = 0;
  int paid_ = 0;
};

}  // namespace tritile
