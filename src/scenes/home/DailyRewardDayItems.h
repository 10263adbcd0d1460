#pragma once

#include "dailyreward/DailyReward.h"
#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The calendar page's ten days, two rows of five under the title, wired
// into `daily` day 1 first. Each day shows what it gives: the coins of a
// day that gives only coins, the booster of a day whose kind is fixed, a
// wrapped gift where the kind is drawn when the day is collected.
void BuildDayItems(SceneKit& kit, engine::GameObject& panel, DailyReward& daily);

}  // namespace tritile
