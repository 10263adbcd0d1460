/*
 * Brings up SDL audio and the mixer, then makes the clip bank in the format the device reports and
 * prefetches the clips that are not loops. Channel 0 is set apart before playback begins, and
 * teardown runs the other way round.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "content/sound/ClipSynthesizer.h"

namespace tritile::platform {

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  // The device may open at another rate or channel count than asked for, so the bank gets the
  // actual values.
  Mix_QuerySpec(&frequency, &format, &channels);
  std::unique_ptr<SdlAudio> audio(new SdlAudio());
  audio->clips_ = std::make_unique<ClipBank>(frequency, format, channels);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  Mix_GroupChannels(1, kChannels - 1, kEffectsGroup);
  // The short effects are ready before anyone taps; songs render when asked.
  std::vector<std::string_view> effects;
  for (std::string_view path : content::ClipSynthesizer::ClipPaths()) {
    if (!content::ClipSynthesizer::IsLoop(path)) effects.push_back(path);
  }
  audio->clips_->Prefetch(effects);
  return audio;
}

SdlAudio::~SdlAudio() {
  // Playing channels read the chunks' samples, so they halt before the bank goes.
  Mix_HaltChannel(-1);
  clips_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace tritile::platform
