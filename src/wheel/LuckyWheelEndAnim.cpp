/*
 * Ties the wheel's animation to its popup. The clip's end event shows the reward popup and then
 * has the wheel pay, and enabling the object hides that popup again.
 */
#include "wheel/LuckyWheelEndAnim.h"

#include "wheel/LuckyWheel.h"
#include "wheel/LuckyWheelClips.h"

namespace tritile {

void LuckyWheelEndAnim::Awake() { On(LuckyWheelClips::kEndEvent, [this] { LuckyWheelEndAnimEvent(); }); }

void LuckyWheelEndAnim::Start() {
  CheckWired({{"popupAnimator", bool(popupAnimator)},
              {"luckWheelRewardPopup", bool(luckWheelRewardPopup)},
              {"luckyWheelScript", bool(luckyWheelScript)}});
}

void LuckyWheelEndAnim::OnEnable() {
  if (luckWheelRewardPopup) luckWheelRewardPopup->SetActive(false);
}

void LuckyWheelEndAnim::LuckyWheelEndAnimEvent() {
  if (luckWheelRewardPopup) luckWheelRewardPopup->SetActive(true);
  if (luckyWheelScript) luckyWheelScript->PayReward();
}

void LuckyWheelEndAnim::CloseLuckWheelPopup() {
  // With an animator only the flag is set here, which leaves time for the closing clip; without
  // one the wheel is told at once that the popup has closed.
  if (popupAnimator) {
    popupAnimator->SetBool("CloseButtonClicked", true);
  } else if (luckyWheelScript) {
    luckyWheelScript->LuckyWheelPopupClosed();
  }
}

}  // namespace tritile
