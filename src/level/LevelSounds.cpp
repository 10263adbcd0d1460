/*
 * Forwards the level's sound requests: effects and the end clip go to static SoundManager calls,
 * while the two music calls look up the world's MusicManager each time and do nothing when there
 * is none.
 */
#include "level/LevelSounds.h"

#include "engine/World.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void PlayLevelSound(engine::World& world, const EffectSound& sound) { SoundManager::PlaySound(world, sound); }

void PlayLevelEndSound(engine::World& world, const EndSound& sound) {
  SoundManager::StopMusicAndPlaySFX(world, sound);
}

void ResumeLevelMusic(engine::World& world) {
  if (MusicManager* music = MusicManager::instance(world)) music->ResumeMusic();
}

void PlayNextLevelMusic(engine::World& world) {
  if (MusicManager* music = MusicManager::instance(world)) music->PlayNextMusic();
}

}  // namespace tritile
