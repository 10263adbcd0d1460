/*
 * Moves between stopped, playing and paused without making a sound.
 */
#include "platform/headless/RecordingMusicPlayer.h"

#include "platform/headless/BoundedRecord.h"

namespace tritile::platform {

void RecordingMusicPlayer::Play(std::string_view clipPath, bool loop) {
  clip_ = clipPath;
  looping_ = loop;
  state_ = State::Playing;
  AppendBounded(starts_, clip_, kKeptStarts);
}

void RecordingMusicPlayer::Stop() {
  state_ = State::Stopped;
}

void RecordingMusicPlayer::Pause() {
  // A stopped track stays stopped; were it marked paused, the next Resume would not count as a
  // start.
  if (state_ == State::Playing) state_ = State::Paused;
}

void RecordingMusicPlayer::Resume() {
  // Stop keeps the clip, so only a player never given one is turned away here.
  if (state_ == State::Playing || clip_.empty()) return;
  if (state_ == State::Stopped) AppendBounded(starts_, clip_, kKeptStarts);
  state_ = State::Playing;
}

}  // namespace tritile::platform
