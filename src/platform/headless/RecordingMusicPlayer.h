#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/services/MusicPlayer.h"

namespace tritile::platform {

// A silent music player that keeps the state a real one would have (current
// track, playing, paused or stopped) and remembers every start.
class RecordingMusicPlayer final : public engine::MusicPlayer {
 public:
  static constexpr std::size_t kKeptStarts = 256;

  enum class State { Stopped, Playing, Paused };

  void Play(std::string_view clipPath, bool loop) override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  bool IsPlaying() const override { return state_ == State::Playing; }
  std::string CurrentClip() const override { return clip_; }
  void SetVolume(float volume) override { volume_ = volume; }
  void SetMuted(bool muted) override { muted_ = muted; }

  State state() const { return state_; }
  bool looping() const { return looping_; }
  float volume() const { return volume_; }
  bool muted() const { return muted_; }
  // The latest starts of a track from its beginning (at least kKeptStarts),
  // in order: each Play, and a Resume of a stopped track. A paused track
  // that continues adds nothing.
  const std::vector<std::string>& starts() const { return starts_; }
  void ClearRecord() { starts_.clear(); }

 private:
  std::string clip_;
  State state_ = State::Stopped;
  bool looping_ = false;
  float volume_ = 1.0f;
  bool muted_ = false;
  std::vector<std::string> starts_;
};

}  // namespace tritile::platform
