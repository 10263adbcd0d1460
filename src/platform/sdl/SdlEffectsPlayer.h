#pragma once

#include <map>

#include "engine/services/EffectsPlayer.h"
#include "platform/sdl/SdlAudio.h"

namespace tritile::platform {

// Effects on the mixer's effect channels. One-shots take any free channel
// (the oldest is cut when all are busy); loops hold theirs until stopped.
class SdlEffectsPlayer final : public engine::EffectsPlayer {
 public:
  explicit SdlEffectsPlayer(SdlAudio& audio) : audio_(audio) {}

  void PlayOneShot(std::string_view clipPath) override;
  int StartLoop(std::string_view clipPath) override;
  void StopLoop(int loopId) override;
  void StopAll() override;
  void SetVolume(float volume) override;
  void SetMuted(bool muted) override;

 private:
  int Start(std::string_view clipPath, int loops);
  int Level() const;

  SdlAudio& audio_;
  std::map<int, int> loopChannels_;  // loop id to channel
  int nextLoopId_ = 1;
  float volume_ = 1.0f;
  bool muted_ = false;
};

}  // namespace tritile::platform
