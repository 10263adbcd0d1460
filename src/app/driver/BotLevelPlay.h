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

// The two halves of PlayBotLevel. EnterBotLevel makes `level` the current
// one (and the highest, if it is beyond), gives the boosters when asked and
// loads the level scene; PlayEnteredBotLevel plays the level scene that has
// just loaded, however it was entered (the home scene's start button
// too), and answers for it as `level`.
void EnterBotLevel(engine::World& world, const std::function<void()>& advanceClock, int level, bool boosters);
nlohmann::ordered_json PlayEnteredBotLevel(engine::World& world, const std::function<void()>& advanceClock,
                                           int level, bool boosters, bool revives);
// The three boosters unlocked, as for a player who has seen their
// tutorials, and 3 of each in stock.
void GiveBotBoosters(engine::World& world);

}  // namespace tritile
