#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The lucky wheel of the day: a free spin opened by the once-a-day routine, paid by the home rule.
void BuildHomeLuckyWheel(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
