#pragma once

#include <memory>
#include <string>

#include "platform/sdl/ClipBank.h"

namespace tritile::platform {

// The open sound device and the clips made for it. Channel 0 is kept for
// the music; the others play effects, several at a time.
class SdlAudio {
 public:
  static constexpr int kMusicChannel = 0;
  static constexpr int kChannels = 24;
  static constexpr int kEffectsGroup = 1;

  // Opens the default device (SDL_AUDIODRIVER=dummy works without a sound
  // card); null with the reason in `error` when there is none.
  static std::unique_ptr<SdlAudio> Open(std::string& error);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  ClipBank& clips() { return *clips_; }

 private:
  SdlAudio() = default;
  std::unique_ptr<ClipBank> clips_;
};

}  // namespace tritile::platform
