#pragma once

#include <string>

#include "engine/services/MusicPlayer.h"

namespace tritile::platform {

// The music voice on the page's WebAudio context (Module.page.music in
// web/tritile-audio.js). The page may sound only after a tap, so a song
// asked for before that counts as playing and starts with the first tap;
// the page keeps the position of a paused song and goes on from it. Songs
// are synthesised when they are first to be heard, not when asked for, so
// a page nobody taps never renders one; only the current song is kept.
class WebAudioMusic final : public engine::MusicPlayer {
 public:
  void Play(std::string_view clipPath, bool loop) override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  bool IsPlaying() const override;
  std::string CurrentClip() const override { return clip_; }
  void SetVolume(float volume) override;
  void SetMuted(bool muted) override;

  // Once per frame: renders and hands over the current song once the page
  // can sound and the song is wanted.
  void Pump();

 private:
  enum class State { Stopped, Playing, Paused };

  std::string clip_;
  bool loop_ = false;
  State state_ = State::Stopped;
  // The page holds the current song's samples; false after a Play of
  // another song, and for a song with no recipe (which then never plays).
  bool handedOver_ = false;
  bool missing_ = false;
};

}  // namespace tritile::platform
