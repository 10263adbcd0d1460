#include "scenes/home/LevelMapBuilder.h"

namespace tritile {

void BuildLevelMap(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
