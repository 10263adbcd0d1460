#pragma once

#include <string>
#include <string_view>

namespace engine {

// The one music voice, kept across scenes: one track at a time, addressed by
// clip path. A clip that does not exist plays nothing and is no error.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;

  // Makes the clip the current track and starts it from its beginning,
  // replacing whatever played.
  virtual void Play(std::string_view clipPath, bool loop) = 0;
  // Stop forgets the position (a later Resume starts the track again);
  // Pause keeps it.
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  // Plays the current track again: a paused one continues from its
  // position, a stopped or finished one starts from the beginning. Nothing
  // happens while it plays or when there is no current track.
  virtual void Resume() = 0;
  virtual bool IsPlaying() const = 0;
  // The current track's clip path, empty before the first Play.
  virtual std::string CurrentClip() const = 0;

  // Level 0 (silent) to 1; mute silences without losing the level. Neither
  // changes what is playing.
  virtual void SetVolume(float volume) = 0;
  virtual void SetMuted(bool muted) = 0;
};

}  // namespace engine
