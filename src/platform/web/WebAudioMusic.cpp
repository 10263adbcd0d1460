/*
 * Keeps what the game wants of the music in state_ and lets Pump deliver the samples once the page
 * can sound. Play and Resume tell the page their wish first and then try Pump at once; if the page
 * is still silent, a later Pump completes the handover. Playing the same clip again reuses the
 * samples already there.
 */
#include "platform/web/WebAudioMusic.h"

#include <emscripten.h>

#include "content/sound/ClipSynthesizer.h"

// The page's half is Module.page.music (web/tritile-audio.js).
// clang-format off
EM_JS(int, music_can_sound, (), { return Module.page.audio.running() ? 1 : 0; });
EM_JS(void, music_song, (const std::int16_t* samples, int count, int channels, int rate), {
  Module.page.music.song(HEAP16.subarray(samples >> 1, (samples >> 1) + count), channels, rate);
});
EM_JS(void, music_play, (int loop), { Module.page.music.play(loop !== 0); });
EM_JS(void, music_stop, (), { Module.page.music.stop(); });
EM_JS(void, music_pause, (), { Module.page.music.pause(); });
EM_JS(void, music_resume, (), { Module.page.music.resume(); });
EM_JS(int, music_finished, (), { return Module.page.music.finished() ? 1 : 0; });
EM_JS(void, music_level, (float volume, int muted), { Module.page.music.level(volume, muted); });
// clang-format on

namespace tritile::platform {

void WebAudioMusic::Play(std::string_view clipPath, bool loop) {
  if (clip_ != clipPath) {
    // The scene's new song takes over: the last one's samples go.
    handedOver_ = false;
    missing_ = false;
    // A count of 0 gives an empty view, which replaces the old samples.
    music_song(nullptr, 0, 0, 0);
  }
  clip_ = clipPath;
  loop_ = loop;
  state_ = State::Playing;
  music_play(loop ? 1 : 0);
  Pump();
}

void WebAudioMusic::Stop() {
  state_ = State::Stopped;
  music_stop();
}

void WebAudioMusic::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  music_pause();
}

void WebAudioMusic::Resume() {
  if (clip_.empty() || IsPlaying()) return;
  // Read before state_ changes: a paused song goes on, while a stopped one, or an unlooped one
  // that has finished, is played anew.
  const bool paused = state_ == State::Paused;
  state_ = State::Playing;
  if (paused) {
    music_resume();
  } else {
    music_play(loop_ ? 1 : 0);
  }
  Pump();
}

bool WebAudioMusic::IsPlaying() const {
  // A song without a recipe plays nothing, as a missing clip does.
  return state_ == State::Playing && !missing_ && !(handedOver_ && music_finished());
}

void WebAudioMusic::Pump() {
  // Synthesis happens once per song at most: either flag ends the attempts until Play gets another
  // clip. A song paused before its handover waits for Resume.
  if (state_ != State::Playing || handedOver_ || missing_ || clip_.empty() || !music_can_sound()) return;
  auto pcm = content::ClipSynthesizer::Synthesize(clip_);
  if (!pcm || pcm->samples.empty()) {
    missing_ = true;
    return;
  }
  // The page copies the samples; ours go when pcm does.
  music_song(pcm->samples.data(), static_cast<int>(pcm->samples.size()), pcm->channels, pcm->sampleRate);
  handedOver_ = true;
}

void WebAudioMusic::SetVolume(float volume) { music_level(volume, -1); }

void WebAudioMusic::SetMuted(bool muted) { music_level(-1.0f, muted ? 1 : 0); }

}  // namespace tritile::platform
