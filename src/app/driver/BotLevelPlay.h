#pragma once

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/World.h"

namespace tritile {

// Plays main level `level` with the bot in `world` (the level scene is
// loaded for it) and answers as `bot level` does. `advanceClock` moves the
// world's fake clock by one frame before each frame. With `boosters` the
// level starts the way a player who has seen every booster tutorial starts
// it: the three boosters unlocked and 3 of each in stock. With `revives` a
// lost level is revived with coins while the balance allows. The answer's
// "coins" are what the win panel paid once the level was won.
nlohmann::ordered_json PlayBotLevel(engine::World& world, const std::function<void()>& advanceClock, int level,
                                    bool boosters, bool revives);

}  // namespace tritile
