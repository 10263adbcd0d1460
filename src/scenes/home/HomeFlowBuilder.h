#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The popup sequence after a won level: the progress, jigsaw and unlock popups, the screen mask and the gold-brick step.
void BuildHomeFlow(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
