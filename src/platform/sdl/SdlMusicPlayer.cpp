/*
 * Runs one song on the reserved channel as a small state machine. Playing starts the clip at once
 * if it is ready; otherwise waiting_ is set and Pump, called each frame, starts it later. Pausing,
 * resuming and stopping work in either case because state_ records what the caller wants and
 * waiting_ whether the samples are still due.
 */
#include "platform/sdl/SdlMusicPlayer.h"

#include <algorithm>

namespace tritile::platform {

SdlMusicPlayer::~SdlMusicPlayer() { Mix_HaltChannel(SdlAudio::kMusicChannel); }

void SdlMusicPlayer::StartFromBeginning() {
  Mix_HaltChannel(SdlAudio::kMusicChannel);
  Mix_Chunk* chunk = audio_.clips().Ready(clip_);
  // No chunk means still rendering unless the bank reports the clip missing; waiting for a missing
  // one would make IsPlaying true for good.
  waiting_ = chunk == nullptr && !audio_.clips().Missing(clip_);
  if (chunk) {
    Mix_PlayChannel(SdlAudio::kMusicChannel, chunk, loop_ ? -1 : 0);
    ApplyVolume();
  }
}

void SdlMusicPlayer::Play(std::string_view clipPath, bool loop) {
  // Asking for the same clip again keeps its samples and restarts it.
  if (!clip_.empty() && clip_ != clipPath) {
    // The scene's new song takes over: the last one's samples go.
    Mix_HaltChannel(SdlAudio::kMusicChannel);
    audio_.clips().Release(clip_);
  }
  clip_ = clipPath;
  loop_ = loop;
  state_ = State::Playing;
  StartFromBeginning();
}

void SdlMusicPlayer::Stop() {
  state_ = State::Stopped;
  waiting_ = false;
  Mix_HaltChannel(SdlAudio::kMusicChannel);
}

void SdlMusicPlayer::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  Mix_Pause(SdlAudio::kMusicChannel);
}

void SdlMusicPlayer::Resume() {
  if (clip_.empty() || IsPlaying()) return;
  // Mix_Playing also counts a paused channel, so this tells a held song from one that is over,
  // which restarts. A song paused while rendering has nothing to resume yet; Pump starts it.
  bool paused = state_ == State::Paused && (waiting_ || Mix_Playing(SdlAudio::kMusicChannel));
  state_ = State::Playing;
  if (paused) {
    Mix_Resume(SdlAudio::kMusicChannel);
  } else {
    StartFromBeginning();
  }
}

bool SdlMusicPlayer::IsPlaying() const {
  if (state_ != State::Playing) return false;
  return waiting_ || (Mix_Playing(SdlAudio::kMusicChannel) && !Mix_Paused(SdlAudio::kMusicChannel));
}

void SdlMusicPlayer::Pump() {
  if (!waiting_) return;
  Mix_Chunk* chunk = audio_.clips().Ready(clip_);
  if (!chunk) {
    waiting_ = !audio_.clips().Missing(clip_);
    return;
  }
  if (state_ == State::Stopped) {
    waiting_ = false;
    return;
  }
  waiting_ = false;
  Mix_PlayChannel(SdlAudio::kMusicChannel, chunk, loop_ ? -1 : 0);
  ApplyVolume();
  // A song paused before it was ready is started and held at once, so Resume finds it on the
  // channel.
  if (state_ == State::Paused) Mix_Pause(SdlAudio::kMusicChannel);
}

void SdlMusicPlayer::ApplyVolume() {
  Mix_Volume(SdlAudio::kMusicChannel, muted_ ? 0 : static_cast<int>(std::clamp(volume_, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void SdlMusicPlayer::SetVolume(float volume) {
  volume_ = volume;
  ApplyVolume();
}

void SdlMusicPlayer::SetMuted(bool muted) {
  muted_ = muted;
  ApplyVolume();
}

}  // namespace tritile::platform
