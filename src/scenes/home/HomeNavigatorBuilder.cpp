#include "scenes/home/HomeNavigatorBuilder.h"

namespace tritile {

void BuildHomeNavigator(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
