#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/animation/Animator.h"
#include "level/Hand.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The combo display above the slot bar: shows while a combo runs and tells
// the bar when it is over, so only groups crushed during the display count
// as a combo.
struct Combo {
  engine::Handle<engine::GameObject> combo;
  engine::Handle<engine::Animator> animator;
  engine::Handle<ComboEndAnim> end;
};

Combo BuildCombo(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
