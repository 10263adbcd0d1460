#pragma once

#include <span>
#include <string_view>

namespace tritile {

// The game's sound keys and the clips they play. Every caller names a key;
// only this table knows where its clip lives.
class SoundTable {
 public:
  struct Entry {
    std::string_view key;
    std::string_view clip;  // the SoundManager field that holds the clip
    std::string_view path;  // the clip's resource path
  };

  // The keys of PlaySound.
  static std::span<const Entry> Effects();
  // The keys of StopMusicAndPlaySFX: the clips that close a level.
  static std::span<const Entry> EndClips();

  static const Entry* FindEffect(std::string_view key);
  static const Entry* FindEndClip(std::string_view key);
};

}  // namespace tritile
