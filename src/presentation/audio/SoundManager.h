#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "presentation/audio/SoundKey.h"

namespace engine {
class EffectsPlayer;
class World;
}  // namespace engine

namespace tritile {

// Short sound effects by catalogued key (SoundKeys.h), for every part of the
// game.
// Each scene has one SoundManager; the newest one is the scene's effects
// voice, and the static calls reach it through the world, so no caller
// needs a reference. Without a SoundManager in the scene nothing sounds.
// The rain is the one looping effect: it sounds until the effects are
// stopped or its scene ends, and falls silent while "SFX" is off.
class SoundManager final : public engine::Component {
 public:
  // Nothing with "SFX" off. One-shots overlap whatever already sounds;
  // sounds::rain starts the rain unless it is already falling.
  static void PlaySound(engine::World& world, const EffectSound& sound);
  // For the end of a level: stops the effects and the music and plays the
  // end clip. With "SFX" off nothing at all happens, and the music goes on.
  static void StopMusicAndPlaySFX(engine::World& world, const EndSound& sound);
  // Silences every effect of the scene, the rain too.
  static void StopSFX(engine::World& world);
  static SoundManager* Current(const engine::World& world);

  bool raining() const { return rainLoop != 0; }

  std::string TypeName() const override { return "SoundManager"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  struct Slot {
    engine::Handle<SoundManager> current;
  };

  void StartRain();
  void StopRain();
  void StopEffects();

  engine::EffectsPlayer* audioSrc = nullptr;
  // The weather asked for rain and nothing has stopped it since.
  bool rainWanted = false;
  // The effects player's id of the sounding rain; 0 while none sounds.
  int rainLoop = 0;
};

}  // namespace tritile
