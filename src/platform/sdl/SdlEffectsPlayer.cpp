/*
 * Plays effects through one private start routine that finds a channel, cuts the oldest effect if
 * none is free, and sets the volume. Callers hold loop ids, which a map turns into mixer channels
 * for stopping. Volume and mute combine into one mixer level, reapplied to all effect channels on
 * a change.
 */
#include "platform/sdl/SdlEffectsPlayer.h"

#include <algorithm>

namespace tritile::platform {

int SdlEffectsPlayer::Level() const {
  // Rounds to the nearest mixer step: 0.3 gives 38.4 + 0.5, cut to 38 of 128.
  return muted_ ? 0 : static_cast<int>(std::clamp(volume_, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

int SdlEffectsPlayer::Start(std::string_view clipPath, int loops) {
  Mix_Chunk* chunk = audio_.clips().Now(clipPath);
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loops);
  if (channel < 0) {
    // Every channel busy: the oldest effect makes room.
    int oldest = Mix_GroupOldest(SdlAudio::kEffectsGroup);
    if (oldest >= 0) {
      Mix_HaltChannel(oldest);
      channel = Mix_PlayChannel(oldest, chunk, loops);
    }
  }
  if (channel >= 0) Mix_Volume(channel, Level());
  return channel;
}

void SdlEffectsPlayer::PlayOneShot(std::string_view clipPath) { Start(clipPath, 0); }

int SdlEffectsPlayer::StartLoop(std::string_view clipPath) {
  // The id is used up even if nothing starts; stopping it then finds no entry and does nothing.
  int id = nextLoopId_++;
  int channel = Start(clipPath, -1);
  if (channel >= 0) loopChannels_[id] = channel;
  return id;
}

void SdlEffectsPlayer::StopLoop(int loopId) {
  auto it = loopChannels_.find(loopId);
  if (it == loopChannels_.end()) return;
  Mix_HaltChannel(it->second);
  loopChannels_.erase(it);
}

void SdlEffectsPlayer::StopAll() {
  Mix_HaltGroup(SdlAudio::kEffectsGroup);
  loopChannels_.clear();
}

void SdlEffectsPlayer::SetVolume(float volume) {
  volume_ = volume;
  // Starts at 1 to leave the music channel's volume alone.
  for (int c = 1; c < SdlAudio::kChannels; ++c) Mix_Volume(c, Level());
}

void SdlEffectsPlayer::SetMuted(bool muted) {
  muted_ = muted;
  for (int c = 1; c < SdlAudio::kChannels; ++c) Mix_Volume(c, Level());
}

}  // namespace tritile::platform
