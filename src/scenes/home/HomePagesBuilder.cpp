#include "scenes/home/HomePagesBuilder.h"

namespace tritile {

void BuildHomePages(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
