#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The home scene's coin and paw coin counters at the top; the home
// controller writes the numbers.
struct CoinCounters {
  engine::Handle<engine::Text> coins;
  engine::Handle<engine::Text> pawCoins;
};

CoinCounters BuildCoinCounters(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
