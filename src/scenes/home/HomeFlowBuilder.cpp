#include "scenes/home/HomeFlowBuilder.h"

namespace tritile {

void BuildHomeFlow(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
