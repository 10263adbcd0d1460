#pragma once

#include <string_view>

namespace tritile {

// One sound as the game knows it: the key it is played by, the SoundManager
// field that holds its clip and the clip's resource path.
struct SoundClip {
  std::string_view key;
  std::string_view clip;
  std::string_view path;
};

// How a sound is played is part of its type, so an end-of-level clip given
// to PlaySound, or an effect to StopMusicAndPlaySFX, does not compile.
enum class SoundUse {
  effect,    // SoundManager::PlaySound
  levelEnd,  // SoundManager::StopMusicAndPlaySFX
  loop,      // started and stopped on the effects player by its owner
};

template <SoundUse use>
struct SoundKey : SoundClip {};

using EffectSound = SoundKey<SoundUse::effect>;
using EndSound = SoundKey<SoundUse::levelEnd>;
using LoopSound = SoundKey<SoundUse::loop>;

}  // namespace tritile
