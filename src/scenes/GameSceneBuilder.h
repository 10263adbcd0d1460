#pragma once

namespace engine {
class World;
}

namespace tritile {

// Builds the level scene: the 18 layer containers, the slot bar, the star
// timer, the caption, the combo display, the cat frames, the end panels, the
// settings popup and, in a debug run, the debug panel.
void BuildGameScene(engine::World& world);

}  // namespace tritile
