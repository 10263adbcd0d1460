#include "level/LevelSounds.h"

#include "engine/World.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

void PlayLevelSound(engine::World& world, const std::string& key) { SoundManager::PlaySound(world, key); }

void ResumeLevelMusic(engine::World& world) {
  if (MusicManager* music = MusicManager::instance(world)) music->ResumeMusic();
}

void StopLevelMusic(engine::World& world) {
  if (MusicManager* music = MusicManager::instance(world)) music->StopMusic();
}

void PlayNextLevelMusic(engine::World& world) {
  if (MusicManager* music = MusicManager::instance(world)) music->PlayNextMusic();
}

}  // namespace tritile
