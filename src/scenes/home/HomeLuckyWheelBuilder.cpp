#include "scenes/home/HomeLuckyWheelBuilder.h"

namespace tritile {

void BuildHomeLuckyWheel(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
