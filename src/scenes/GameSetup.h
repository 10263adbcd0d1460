#pragma once

namespace engine {
class World;
}

namespace tritile {

// Prepares a fresh world for one run of the game: the run-time constants and
// flags, the save store view, the shared instances and every scene of the
// game. The program, the driver and the tests that play scenes all start
// here; the program then loads "HomeScene".
void SetUpGame(engine::World& world);

}  // namespace tritile
