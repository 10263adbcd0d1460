#pragma once

#include "economy/Shop.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The level's Shop with the two popups it opens, both hidden at first: the
// booster shop (coins and the three booster purchases) and the free booster
// offer, whose video button gives the booster for a watched video and whose
// shop button leads on to the shop.
struct ShopPopups {
  engine::Handle<engine::GameObject> shopObject;
  engine::Handle<Shop> shop;
  // Wired by the scene to the level's rewarded-ad flows.
  engine::Handle<engine::Button> watchAdButton;
};

ShopPopups BuildShopPopups(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
