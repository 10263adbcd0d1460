#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"

namespace tritile {

class LuckyWheel;

// On the wheel itself: takes the end of a spin from the wheel's animation
// (it shows the reward and has it paid) and closes the popup.
class LuckyWheelEndAnim : public engine::Component {
 public:
  // The popup's own animation, closed by its flag "CloseButtonClicked".
  engine::Handle<engine::Animator> popupAnimator;
  engine::Handle<engine::GameObject> luckWheelRewardPopup;
  engine::Handle<LuckyWheel> luckyWheelScript;

  void LuckyWheelEndAnimEvent();
  void CloseLuckWheelPopup();

  std::string TypeName() const override { return "LuckyWheelEndAnim"; }

 protected:
  void Awake() override;
  void Start() override;
  // Each opening of the popup starts without the last reward on show.
  void OnEnable() override;
};

}  // namespace tritile
