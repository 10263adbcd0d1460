#pragma once

#include "presentation/audio/SoundKey.h"

namespace engine {
class World;
}

namespace tritile {

// The level's way to the sound services of the scene: an effect, the clip
// that closes a level (it stops the music and the effects first), and the
// shared music player. Quietly nothing where a scene has no sound.
void PlayLevelSound(engine::World& world, const EffectSound& sound);
void PlayLevelEndSound(engine::World& world, const EndSound& sound);
void ResumeLevelMusic(engine::World& world);
void PlayNextLevelMusic(engine::World& world);

}  // namespace tritile
