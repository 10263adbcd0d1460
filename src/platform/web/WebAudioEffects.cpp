/*
 * Plays effects by clip path, with Ready as the gate before each start. On a path's first use
 * Ready synthesises the clip and files the path under handedOver_ or missing_, so later calls
 * neither render nor transfer it again. Stops and levels go straight to the page.
 */
#include "platform/web/WebAudioEffects.h"

#include <string>

#include <emscripten.h>

#include "content/sound/ClipSynthesizer.h"

// The page's half is Module.page.audio (web/tritile-page.js).
// clang-format off
EM_JS(void, audio_clip, (const char* path, const std::int16_t* samples, int count, int channels, int rate), {
  Module.page.audio.clip(UTF8ToString(path), HEAP16.subarray(samples >> 1, (samples >> 1) + count), channels, rate);
});
EM_JS(void, audio_play, (const char* path, int loopId), { Module.page.audio.play(UTF8ToString(path), loopId); });
EM_JS(void, audio_stop, (int loopId), { Module.page.audio.stop(loopId); });
EM_JS(void, audio_stop_all, (), { Module.page.audio.stopAll(); });
EM_JS(void, audio_level, (float volume, int muted), { Module.page.audio.level(volume, muted); });
// clang-format on

namespace tritile::platform {

bool WebAudioEffects::Ready(std::string_view clipPath) {
  if (handedOver_.contains(clipPath)) return true;
  if (missing_.contains(clipPath)) return false;
  const std::string path(clipPath);
  auto pcm = content::ClipSynthesizer::Synthesize(path);
  if (!pcm || pcm->samples.empty()) {
    // A failed clip is remembered too, or each further play would try the synthesis again.
    missing_.insert(path);
    return false;
  }
  audio_clip(path.c_str(), pcm->samples.data(), static_cast<int>(pcm->samples.size()), pcm->channels,
             pcm->sampleRate);
  handedOver_.insert(path);
  return true;
}

void WebAudioEffects::PlayOneShot(std::string_view clipPath) {
  if (Ready(clipPath)) audio_play(std::string(clipPath).c_str(), 0);
}

int WebAudioEffects::StartLoop(std::string_view clipPath) {
  // Loop ids start at 1, as one-shots pass 0. A missing clip still uses up an id, so the caller
  // gets a valid number though nothing sounds.
  const int id = nextLoopId_++;
  if (Ready(clipPath)) audio_play(std::string(clipPath).c_str(), id);
  return id;
}

void WebAudioEffects::StopLoop(int loopId) { audio_stop(loopId); }

void WebAudioEffects::StopAll() { audio_stop_all(); }

// The -1 fills the place of the setting this call does not carry; SetMuted does likewise for the
// volume.
void WebAudioEffects::SetVolume(float volume) { audio_level(volume, -1); }

void WebAudioEffects::SetMuted(bool muted) { audio_level(-1.0f, muted ? 1 : 0); }

}  // namespace tritile::platform
