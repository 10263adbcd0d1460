#pragma once

#include "boosters/BoosterIncreaseAnim.h"
#include "boosters/SpecialButtons.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The row of the undo, hint and shuffle buttons under the slot bar, with
// the SpecialButtons that runs them; each button sends its press to the row.
// Boosters given during play arrive through the row's BoosterIncreaseAnim.
struct BoosterRow {
  engine::Handle<engine::GameObject> row;
  engine::Handle<SpecialButtons> boosters;
  engine::Handle<BoosterIncreaseAnim> increase;
};

BoosterRow BuildBoosterRow(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
