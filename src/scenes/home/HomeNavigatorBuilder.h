#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The bottom bar of five tabs ("Canvas/Navigator") and the back-to-level bar that takes its place.
void BuildHomeNavigator(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
