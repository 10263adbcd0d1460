#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "scenes/SceneKit.h"
#include "wheel/LuckyWheel.h"
#include "wheel/LuckyWheelEndAnim.h"

namespace tritile {

class AdmobManager;
class SpecialButtons;

// The lucky wheel popup, hidden at first. The level's has a spin button
// paid by an ad and a close button; the home one a free spin and a "No,
// thanks".
struct LuckyWheelPopup {
  engine::Handle<LuckyWheel> wheel;
  engine::Handle<LuckyWheelEndAnim> endAnim;
  engine::Handle<engine::Button> spinButton;
  // The level's close button, or the home popup's "No, thanks".
  engine::Handle<engine::Button> closeButton;
  // The level screen's button that opens the popup (none at home).
  engine::Handle<engine::Button> entranceButton;
};

enum class LuckyWheelScene { level, home };

LuckyWheelPopup BuildLuckyWheelPopup(SceneKit& kit, engine::GameObject& canvas, LuckyWheelScene scene);

// The level scene's wheel: its entrance right of the booster row opens it, its spin
// button asks the level's ad flows for a video, the video's reward spins it
// and the boosters it wins go to the level's buttons.
LuckyWheelPopup BuildLevelLuckyWheel(SceneKit& kit, engine::GameObject& canvas, AdmobManager& ads,
                                     SpecialButtons& boosters);

}  // namespace tritile
