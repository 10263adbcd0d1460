#pragma once

#include <string>

namespace engine {
class World;
}

namespace tritile {

// What the level scene asks the unlock database.
void RefreshUnlocksForLevel(engine::World& world, int level);
bool IsLastLevelOfBackgroundMilestone(engine::World& world, int level);
// Lengths of the picture lists; ids run from 1 to length - 1.
int ThemePictureCount(engine::World& world);
int BackgroundPictureCount(engine::World& world);
std::string BackgroundSprite(engine::World& world, int backgroundId);

}  // namespace tritile
