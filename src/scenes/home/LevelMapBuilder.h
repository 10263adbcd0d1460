#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The level map popup with its cities and the level select of a city, opened from "Canvas/HomePage/LevelMapButton".
void BuildLevelMap(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
