#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The pages under the navigator: the home page ("Canvas/HomePage") with its buttons, and the dress-up, challenge and album pages.
void BuildHomePages(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
