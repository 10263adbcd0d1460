#pragma once

namespace engine {
class World;
}

namespace tritile {

// Builds the home scene. Its first act, before any component exists, is to
// write the first-start value of every saved key that is still missing.
void BuildHomeScene(engine::World& world);

}  // namespace tritile
