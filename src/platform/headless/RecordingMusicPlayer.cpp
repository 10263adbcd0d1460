#include "platform/headless/RecordingMusicPlayer.h"

namespace tritile::platform {

void RecordingMusicPlayer::Play(std::string_view clipPath, bool loop) {
  clip_ = clipPath;
  looping_ = loop;
  state_ = State::Playing;
  starts_.push_back(clip_);
}

void RecordingMusicPlayer::Stop() {
  state_ = State::Stopped;
}

void RecordingMusicPlayer::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void RecordingMusicPlayer::Resume() {
  if (state_ == State::Playing || clip_.empty()) return;
  if (state_ == State::Stopped) starts_.push_back(clip_);
  state_ = State::Playing;
}

}  // namespace tritile::platform
