#pragma once

namespace engine {
class World;
}

namespace tritile {

// Builds the level scene from its panels, each by its own builder (the
// pattern is described in TopBarBuilder.h): the top bar with the caption
// and the star timer, the board's 18 layer containers, the slot bar, the
// combo display, the booster row, the cat frames and effects, the shop
// popups, the end panels, the settings popup, in a debug run the debug
// panel, and the tip banner; then wires them to each other.
void BuildGameScene(engine::World& world);

}  // namespace tritile
