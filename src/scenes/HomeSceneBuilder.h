#pragma once

namespace engine {
class World;
}

namespace tritile {

// Builds the home scene from its panels (coin counters, start button). While
// it builds, before any component of the scene has woken, its controller
// writes the first-start value of every saved key that is still missing.
void BuildHomeScene(engine::World& world);

}  // namespace tritile
