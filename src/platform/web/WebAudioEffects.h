#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/services/EffectsPlayer.h"

namespace tritile::platform {

// The sound effects on the page's WebAudio context: each clip synthesised
// on first use and handed to the page once. Browsers let a page sound only
// after a tap, so the page starts its audio on the first press; what is
// played before that is not heard (and not held back).
class WebAudioEffects final : public engine::EffectsPlayer {
 public:
  void PlayOneShot(std::string_view clipPath) override;
  int StartLoop(std::string_view clipPath) override;
  void StopLoop(int loopId) override;
  void StopAll() override;
  void SetVolume(float volume) override;
  void SetMuted(bool muted) override;

 private:
  // Whether the page has the clip (synthesising and handing it over first).
  bool Ready(std::string_view clipPath);

  std::set<std::string, std::less<>> handedOver_;
  std::set<std::string, std::less<>> missing_;
  int nextLoopId_ = 1;
};

}  // namespace tritile::platform
