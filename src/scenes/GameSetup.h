#pragma once

namespace engine {
class World;
}

namespace tritile {

// Prepares a fresh world for one run of the game: the run-time constants and
// flags, the save store view and every scene of the game. The program then
// loads "HomeScene".
void SetUpGame(engine::World& world);

}  // namespace tritile
