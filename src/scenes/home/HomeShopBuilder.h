#pragma once

#include "economy/ShopAtHome.h"
#include "engine/GameObject.h"
#include "presentation/tips/TipBanner.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The home page's shop button ("ShopButton" under `page`) and the shop page
// it opens ("Canvas/ShopAtHomePopup"); ShopAtHome goes on the controller.
ShopAtHome& BuildHomeShop(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& page,
                          engine::GameObject& controller, TipBanner* tips);

}  // namespace tritile
