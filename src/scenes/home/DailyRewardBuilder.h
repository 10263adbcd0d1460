#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The daily gift calendar: its entrance "Canvas/HomePage/DailyRewardButton" with the badge, its page and its gift popup.
void BuildDailyRewardAtHome(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
