#pragma once

#include <span>
#include <string_view>

#include "presentation/audio/SoundKey.h"

namespace tritile {

// The catalogued sounds (SoundKeys.h) looked up by their key text, for the
// callers that still name a sound by text.
class SoundTable {
 public:
  using Entry = SoundClip;

  // The keys of PlaySound.
  static std::span<const Entry> Effects();
  // The keys of StopMusicAndPlaySFX: the clips that close a level.
  static std::span<const Entry> EndClips();

  static const Entry* FindEffect(std::string_view key);
  static const Entry* FindEndClip(std::string_view key);
};

}  // namespace tritile
