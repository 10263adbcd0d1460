#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The home page's shop ("Canvas/HomePage/ShopButton") and settings
// ("Canvas/HomePage/SettingsButton") with their popups.
void BuildHomeShopAndSettings(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
