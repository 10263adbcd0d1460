#pragma once

#include "ads/RewardType.h"

namespace engine {
class World;
}

namespace tritile {

class TipBanner;

// What every reward button does first: without a network it shows the "no
// network" tip and asks for nothing; otherwise it asks the gateway for a
// video with the purpose, with the "loading" tip while none is ready yet.
// False when nothing was asked for. `tips` may be null.
bool RequestRewardVideo(const engine::World& world, RewardType type, TipBanner* tips);

}  // namespace tritile
