#include "scenes/home/DailyRewardBuilder.h"

namespace tritile {

void BuildDailyRewardAtHome(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  (void)kit;
  (void)canvas;
  (void)controller;
}

}  // namespace tritile
