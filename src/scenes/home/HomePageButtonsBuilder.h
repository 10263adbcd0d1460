#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// "Canvas/HomePage": the title's place, the dress-up entry with its done /
// total bar and notice, the balloon, the gold-brick slider and its lock.
// The other shares' buttons (level map, daily gift, shop, settings) join it
// as children, in the regions kept for them.
void BuildHomePageButtons(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
