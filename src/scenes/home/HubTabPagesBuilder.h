#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The pages of the dress-up, challenge and album tabs ("Canvas/MakeupPage"
// with "Paris" and "Hawaii", "Canvas/ComingSoonPage", "Canvas/ChallengePage",
// "Canvas/AlbumPage"), hidden until their tab opens them. Each shows what the
// player has so far and says what is still to come.
void BuildHubTabPages(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
