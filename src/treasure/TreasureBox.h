#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"
#include "treasure/TreasureBoxRules.h"
#include "treasure/TreasureDialog.h"

namespace tritile {

class SpecialButtons;

// The level screen's treasure box. It opens again 300 seconds of real time
// after it last paid ("treasureBoxTimestamp"), also while the game was
// closed; until then it shows the time left. Opening it prepares a small
// reward (coins and one booster) and keeps it in the save until it is paid,
// so declining, leaving or closing the game keeps the same reward. The
// reward is paid after a rewarded ad: the ad restarts the countdown and
// shows the second dialog, whose claim pays once.
class TreasureBox : public engine::Component {
 public:
  static constexpr float totalCooldownTime = TreasureBoxRules::totalCooldownTime;

  engine::Handle<engine::Text> cooldownText;
  engine::Handle<engine::GameObject> readyButton;
  engine::Handle<engine::GameObject> cooldownPanel;
  engine::Handle<engine::Animator> treasureBoxAnimator;  // flag "TreasureBoxReady"
  // Seconds left until the box opens; recomputed from the saved payment
  // time when the box is created and when the game regains focus.
  float treasureBoxCountdown = 0.0f;

  // Each dialog closes through its own clip (flag "CloseButtonClicked").
  engine::Handle<TreasureDialog> beforeDialog;
  engine::Handle<engine::Text> beforePopupRandomCoinText;
  engine::Handle<engine::GameObject> beforePopupImageUndo, beforePopupImageHint, beforePopupImageShuffle;
  engine::Handle<TreasureDialog> afterDialog;
  engine::Handle<engine::Text> afterPopupRandomCoinText;
  engine::Handle<engine::GameObject> afterPopupImageUndo, afterPopupImageHint, afterPopupImageShuffle;
  engine::Handle<SpecialButtons> speicalButtonsScript;

  // The box's own clip: the ready chest sways while "TreasureBoxReady".
  static std::shared_ptr<const engine::AnimatorController> Controller();

  void ResumeTreasureBoxCountdown();
  void TreasureBoxClicked();
  void RenewRewards();
  void SetTreasureBoxPopups();
  void BeforePopupNoBtnClicked();
  void DisplayTime(float timeToDisplay);
  // The first dialog's ad was watched: the countdown starts again and the
  // second dialog offers the claim.
  void EarnedTreasureReward();
  // The second dialog's claim: pays the prepared reward, once per ad.
  void AfterDialogClaimBtnClicked();

  bool ready() const { return ready_; }

  std::string TypeName() const override { return "TreasureBox"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  void ShowBooster(BoosterType type, const engine::Handle<engine::GameObject>& undo,
                   const engine::Handle<engine::GameObject>& hint, const engine::Handle<engine::GameObject>& shuffle);
  void ShowReady(bool ready);
  // A reward earned by its ad in an earlier run and never claimed.
  void OfferAnEarnedClaim();

  bool ready_ = false;
  // Set by the ad's reward, used up by the claim it pays for; kept in the
  // save too ("treasureBoxEarned") so that closing the game does not lose it.
  bool claimEarned_ = false;
  // The whole seconds the cooldown text shows; -1 before it was written.
  long long shownWholeSeconds_ = -1;
};

}  // namespace tritile
