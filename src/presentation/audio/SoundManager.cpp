#include "presentation/audio/SoundManager.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/services/EffectsPlayer.h"
#include "presentation/audio/AudioSettings.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

SoundManager* SoundManager::Current(const engine::World& world) {
  const Slot* slot = world.Get<Slot>();
  return slot ? slot->current.get() : nullptr;
}

void SoundManager::PlaySound(engine::World& world, const EffectSound& sound) {
  SoundManager* manager = Current(world);
  if (!manager || !manager->audioSrc || !AudioSettings::SfxOn(world)) return;
  if (sound.key == sounds::rain.key) {
    manager->rainWanted = true;
    manager->StartRain();
    return;
  }
  manager->audioSrc->PlayOneShot(sound.path);
}

void SoundManager::StopMusicAndPlaySFX(engine::World& world, const EndSound& sound) {
  if (!AudioSettings::SfxOn(world)) return;
  SoundManager* manager = Current(world);
  if (manager) manager->StopEffects();
  if (MusicManager* music = MusicManager::instance(world)) music->StopMusic();
  if (manager && manager->audioSrc) manager->audioSrc->PlayOneShot(sound.path);
}

void SoundManager::StopSFX(engine::World& world) {
  if (SoundManager* manager = Current(world)) manager->StopEffects();
}

void SoundManager::Awake() {
  // The newest manager takes the slot: the one of the scene just built.
  Slot* slot = world().Get<Slot>();
  if (!slot) slot = &world().Emplace<Slot>();
  slot->current = this;
  audioSrc = world().services().effects;
}

void SoundManager::Update(float) {
  // The settings switch only writes "SFX"; the rain has to notice it by
  // itself, or it would go on falling after the player asked for silence.
  if (!rainWanted) return;
  if (AudioSettings::SfxOn(world())) {
    StartRain();
  } else {
    StopRain();
  }
}

void SoundManager::OnDestroy() {
  // The effects player outlives the scene; its rain must not.
  StopRain();
  rainWanted = false;
}

void SoundManager::StartRain() {
  if (rainLoop != 0 || !audioSrc) return;
  rainLoop = audioSrc->StartLoop(sounds::rain.path);
}

void SoundManager::StopRain() {
  if (rainLoop == 0) return;
  audioSrc->StopLoop(rainLoop);
  rainLoop = 0;
}

void SoundManager::StopEffects() {
  if (!audioSrc) return;
  audioSrc->StopAll();
  rainLoop = 0;
  rainWanted = false;
}

void SoundManager::DescribeFields(nlohmann::ordered_json& fields) const {
  for (const SoundClip& sound : sounds::effects) fields[std::string(sound.clip)] = sound.path;
  for (const SoundClip& sound : sounds::levelEnds) fields[std::string(sound.clip)] = sound.path;
  fields["rainWanted"] = rainWanted;
  fields["raining"] = raining();
}

}  // namespace tritile
