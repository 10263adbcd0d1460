#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The milestone page ("Canvas/MilestonePage"): the bar, its indicator and the cards of every milestone.
void BuildMilestonePage(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
