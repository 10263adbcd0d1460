#pragma once

#include <string>

namespace engine {
class World;
}

namespace tritile {

// Texts of the level scene in the player's language.
std::string LevelCaption(engine::World& world, int level);
std::string LoseDescription(engine::World& world, int completePercent, const std::string& loseType);

}  // namespace tritile
