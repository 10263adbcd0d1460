#include "scenes/home/MilestonePageBuilder.h"

namespace tritile {

void BuildMilestonePage(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
