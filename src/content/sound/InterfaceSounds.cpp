/*
 * Renders short mono interface effects. Each method makes its own Signal, adds tones or noise into
 * it and returns it unscaled, so the amplitudes here set the balance within a clip, not its final
 * level, which Signal::ToPcm derives from the loudest sample. The methods share no state, and
 * fixed noise seeds keep repeated renders identical.
 */
#include "content/sound/InterfaceSounds.h"

#include "content/sound/Voices.h"

namespace tritile::content {
namespace {
using Mode = StateVariableFilter::Mode;
}

Signal InterfaceSounds::ButtonClick() {
  Signal s(1, 0.07);
  Voices::Glide(s, 0.0, 1900.0, 1100.0, 0.035, 0.8f);
  Voices::Hiss(s, 0.0, 0.012, 0.25f, Mode::BandPass, 3500.0f, 0.0f, 0.004, 11);
  return s;
}

Signal InterfaceSounds::PageTurn() {
  Signal s(1, 0.2);
  NoiseBurst swish;
  swish.length = 0.17;
  swish.amp = 0.7f;
  swish.attack = 0.03;
  swish.decay = 0.08;
  // NoiseBurst scales a band-pass burst by sqrt(1000 / cutoff), so this sweep also lowers the
  // level, from about 0.91 at 1200 Hz to 0.49 at 4200 Hz.
  swish.hz = 1200.0f;
  swish.endHz = 4200.0f;
  swish.seed = 21;
  swish.RenderInto(s);
  Voices::Glide(s, 0.0, 1500.0, 1000.0, 0.03, 0.3f);
  return s;
}

Signal InterfaceSounds::PopupOpen() {
  Signal s(1, 0.35);
  Voices::Glide(s, 0.0, 380.0, 950.0, 0.14, 0.7f);
  Voices::Bell(s, 0.07, 88, 0.26, 0.3f);
  return s;
}

Signal InterfaceSounds::Spotlight() {
  Signal s(1, 1.0);
  for (int note : {84, 88, 91}) {
    Tone t;
    t.length = 0.95;
    t.hz = NoteHz(note);
    t.amp = 0.3f;
    t.attack = 0.18;
    t.decay = 0.5;
    t.release = 0.4;
    t.wave = Tone::Wave::Bell;
    t.fmRatio = 2.0f;
    t.fmIndex = 0.6f;
    t.vibratoHz = 6.0f;
    t.vibratoDepth = 0.003f;
    t.RenderInto(s);
  }
  NoiseBurst shimmer;
  shimmer.length = 0.8;
  shimmer.amp = 0.06f;
  shimmer.attack = 0.3;
  shimmer.decay = 0.3;
  // High-pass bursts skip NoiseBurst's loudness correction, so the small amp applies as written.
  shimmer.mode = Mode::HighPass;
  shimmer.hz = 6000.0f;
  shimmer.seed = 12;
  shimmer.RenderInto(s);
  return s;
}

Signal InterfaceSounds::ReadyCount() {
  Signal s(1, 0.3);
  Tone t;
  t.length = 0.22;
  t.hz = NoteHz(81);
  t.amp = 0.7f;
  t.decay = 0.15;
  t.release = 0.06;
  t.wave = Tone::Wave::Warm;
  t.RenderInto(s);
  return s;
}

Signal InterfaceSounds::ReadyGo() {
  Signal s(1, 0.6);
  for (int note : {93, 100}) {
    Tone t;
    t.length = 0.52;
    t.hz = NoteHz(note);
    // 93 is an octave above ReadyCount's 81; 100, a fifth higher still, gets half the level so
    // that the octave leads.
    t.amp = note == 93 ? 0.6f : 0.3f;
    t.decay = 0.3;
    t.release = 0.15;
    t.wave = Tone::Wave::Warm;
    t.RenderInto(s);
  }
  return s;
}

}  // namespace tritile::content
