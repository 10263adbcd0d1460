/*
 * Presets for the synthesizer: each voice fills a Tone or a NoiseBurst with its fixed timbre and
 * envelope, then renders it into the caller's signal. Fields a preset does not set keep the
 * defaults of their type. Attacks are fixed times, while releases are shares of the length, so a
 * longer note fades longer but starts as sharply.
 */
#include "platform/synth/Voices.h"

namespace engine {

// A length of 1.0 gives a decay of 0.35 and a release of 0.3. The fmRatio of 3.5 is not whole,
// which sets overtones off the harmonic series and sounds metallic; Keys uses the same wave at
// 1.0.
void Voices::Bell(Signal& s, double start, double midi, double length, float amp, float pan) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = NoteHz(midi);
  t.amp = amp;
  t.attack = 0.002;
  t.decay = length * 0.35;
  t.release = length * 0.3;
  t.wave = Tone::Wave::Bell;
  t.fmRatio = 3.5f;
  t.fmIndex = 1.6f;
  t.pan = pan;
  t.RenderInto(s);
}

void Voices::Keys(Signal& s, double start, double midi, double length, float amp, float pan) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = NoteHz(midi);
  t.amp = amp;
  t.attack = 0.006;
  t.decay = length * 0.45;
  t.release = length * 0.35;
  t.wave = Tone::Wave::Bell;
  t.fmRatio = 1.0f;
  t.fmIndex = 1.1f;
  t.pan = pan;
  t.RenderInto(s);
}

void Voices::Ping(Signal& s, double start, double midi, double length, float amp, float pan) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = NoteHz(midi);
  t.amp = amp;
  t.attack = 0.002;
  t.decay = length * 0.3;
  t.release = length * 0.3;
  t.pan = pan;
  t.RenderInto(s);
}

void Voices::Glide(Signal& s, double start, double fromHz, double toHz, double length, float amp,
                   Tone::Wave wave) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = fromHz;
  t.endHz = toHz;
  t.amp = amp;
  t.attack = 0.004;
  t.decay = length * 0.6;
  t.release = length * 0.3;
  t.wave = wave;
  t.RenderInto(s);
}

void Voices::Thump(Signal& s, double start, double fromHz, double toHz, double length, float amp) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = fromHz;
  t.endHz = toHz;
  t.amp = amp;
  t.attack = 0.002;
  t.decay = length * 0.3;
  t.release = length * 0.4;
  t.RenderInto(s);
}

// The decay is the caller's own time, not a share of the length, so changing the length alone
// moves only the release.
void Voices::Hiss(Signal& s, double start, double length, float amp, StateVariableFilter::Mode mode,
                  float fromHz, float toHz, double decay, std::uint32_t seed) {
  NoiseBurst n;
  n.start = start;
  n.length = length;
  n.amp = amp;
  n.attack = 0.002;
  n.decay = decay;
  n.release = length * 0.3;
  n.mode = mode;
  n.hz = fromHz;
  n.endHz = toHz;
  n.seed = seed;
  n.RenderInto(s);
}

}  // namespace engine
