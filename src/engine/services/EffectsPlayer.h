#pragma once

#include <string_view>

namespace engine {

// Short sound effects of the current scene, addressed by clip path
// ("Sfx/undo"). A clip that does not exist plays nothing and is no error:
// sound is never worth stopping the game for.
class EffectsPlayer {
 public:
  virtual ~EffectsPlayer() = default;

  // Plays the clip once, over whatever is playing: two quick calls overlap
  // rather than cut each other off.
  virtual void PlayOneShot(std::string_view clipPath) = 0;
  // Plays the clip over and over until StopLoop or StopAll; several loops
  // may sound at once. The id is positive and never reused by the player.
  virtual int StartLoop(std::string_view clipPath) = 0;
  // Stopping a loop that already ended (or an unknown id) does nothing.
  virtual void StopLoop(int loopId) = 0;
  // Silences everything: one-shots still sounding and every loop.
  virtual void StopAll() = 0;

  // Master level of the effects, 0 (silent) to 1; mute silences without
  // losing the level. Neither stops or starts anything.
  virtual void SetVolume(float volume) = 0;
  virtual void SetMuted(bool muted) = 0;
};

}  // namespace engine
