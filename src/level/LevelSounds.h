#pragma once

#include <string>

namespace engine {
class World;
}

namespace tritile {

// The level's way to the sound services of the scene: an effect by its key,
// and the shared music player. Quietly nothing where a scene has no sound.
void PlayLevelSound(engine::World& world, const std::string& key);
void ResumeLevelMusic(engine::World& world);
void StopLevelMusic(engine::World& world);
void PlayNextLevelMusic(engine::World& world);

}  // namespace tritile
