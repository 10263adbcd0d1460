#pragma once

#include <string>

#include "foundation/BoosterType.h"

namespace engine {
class World;
}

namespace tritile {

// What a booster bought for coins tells the analytics: the booster got
// ("g_item_get", count 1, from `source`) and the coins spent on it
// ("g_coin_use"). Both shops send the same pair.
void SendBoosterPurchaseRecords(engine::World& world, BoosterType type, const std::string& source, int price);

}  // namespace tritile
