#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {

class GameEndAnim;
class SpecialButtons;

// The 20-star treasure popup of the win panel: what it shows (coins and
// one kind of booster) is paid once by the plain claim, twice after the
// rewarded ad; then the popup closes (through its animation, flag
// "CloseButtonClicked") and the slider empties.
class TreasureBox20Star : public PopupEndAnim {
 public:
  engine::Handle<engine::Text> coinText;
  engine::Handle<engine::Text> boosterText;
  engine::Handle<engine::GameObject> imageUndo, imageHint, imageShuffle;
  engine::Handle<SpecialButtons> speicalButtonsScript;
  engine::Handle<GameEndAnim> gameEndAnimScript;

  void PlayPopupOpenSFX();
  // Pays the shown treasure `times` over; a second claim of the same
  // showing pays nothing.
  void EarnedTreasureForGameWinReward(int times);
  // The booster the popup shows (undo when none shows).
  BoosterType ShownBooster() const;
  bool claimed() const { return claimed_; }

  std::string TypeName() const override { return "TreasureBox20Star"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  bool claimed_ = false;
};

// A reward text as a number; anything but plain decimal digits counts as 0.
int RewardTextNumber(const std::string& text);

}  // namespace tritile
