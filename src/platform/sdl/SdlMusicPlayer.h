#pragma once

#include <string>

#include "engine/services/MusicPlayer.h"
#include "platform/sdl/SdlAudio.h"

namespace tritile::platform {

// The music voice on the mixer's reserved channel. A song is rendered the
// first time it is asked for, which takes a moment: until it is ready the
// player counts as playing it and Pump() starts it, so the game never sees
// a track "end" before it began. Only the current song is kept rendered.
class SdlMusicPlayer final : public engine::MusicPlayer {
 public:
  explicit SdlMusicPlayer(SdlAudio& audio) : audio_(audio) {}
  ~SdlMusicPlayer() override;

  void Play(std::string_view clipPath, bool loop) override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  bool IsPlaying() const override;
  std::string CurrentClip() const override { return clip_; }
  void SetVolume(float volume) override;
  void SetMuted(bool muted) override;

  // Starts a track that finished rendering; call once per frame.
  void Pump();

 private:
  enum class State { Stopped, Playing, Paused };
  void StartFromBeginning();
  void ApplyVolume();

  SdlAudio& audio_;
  std::string clip_;
  bool loop_ = false;
  State state_ = State::Stopped;
  bool waiting_ = false;  // the clip is still rendering
  float volume_ = 1.0f;
  bool muted_ = false;
};

}  // namespace tritile::platform
