#pragma once

#include <string_view>

#include "foundation/BoosterType.h"

namespace engine {
class World;
}

namespace tritile {

// The two records of a chest's payment: its coins ("g_coin_get") and its
// boosters ("g_item_get"), both from `source`. Nothing is sent where the
// world has no analytics.
void SendChestRewardRecords(engine::World& world, std::string_view source, int coins, BoosterType booster,
                            int boosters);

}  // namespace tritile
