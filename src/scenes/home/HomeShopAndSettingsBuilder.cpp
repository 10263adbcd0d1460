#include "scenes/home/HomeShopAndSettingsBuilder.h"

#include "engine/World.h"
#include "presentation/tips/TipBanner.h"
#include "scenes/home/HomeSettingsBuilder.h"
#include "scenes/home/HomeShopBuilder.h"

namespace tritile {

void BuildHomeShopAndSettings(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  engine::World& world = canvas.world();
  // The buttons belong to the home page (hidden with it when another page
  // shows); a scene without that page keeps them on the canvas.
  engine::GameObject* page = world.Find("Canvas/HomePage");
  engine::GameObject& parent = page ? *page : canvas;

  // The shop's tips ("Not enough coins.", "Purchase successful!") show on
  // the scene's tip banner.
  engine::GameObject* bannerObject = world.Find("Canvas/TipBanner");
  TipBanner* banner = bannerObject ? bannerObject->GetComponent<TipBanner>() : nullptr;
  BuildHomeShop(kit, canvas, parent, controller, banner);
  BuildHomeSettings(kit, canvas, parent, controller);
}

}  // namespace tritile
