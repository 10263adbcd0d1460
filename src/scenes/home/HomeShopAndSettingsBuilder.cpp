#include "scenes/home/HomeShopAndSettingsBuilder.h"

namespace tritile {

void BuildHomeShopAndSettings(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
