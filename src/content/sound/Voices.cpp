/*
 * Turns note-level calls into filled-in Tone or NoiseBurst settings and mixes each one straight
 * into the caller's clip. The pitched voices start from Shaped, which scales decay and release
 * with the length, then set what differs and call RenderInto last, once the settings are complete.
 * No state is kept between calls.
 */
#include "content/sound/Voices.h"

namespace tritile::content {

namespace {

// A tone's common shape: where it sits, its pitch and loudness, and an
// envelope whose decay and release are shares of its length.
Tone Shaped(double start, double length, double hz, float amp, double attack, double decayShare,
            double releaseShare) {
  Tone t;
  t.start = start;
  t.length = length;
  t.hz = hz;
  t.amp = amp;
  t.attack = attack;
  t.decay = length * decayShare;
  t.release = length * releaseShare;
  return t;
}

}  // namespace

void Voices::Bell(Signal& s, double start, double midi, double length, float amp, float pan) {
  // The envelope stretches with the note: a length of 2 seconds gives a decay of 0.7 and a release
  // of 0.6.
  Tone t = Shaped(start, length, NoteHz(midi), amp, 0.002, 0.35, 0.3);
  t.wave = Tone::Wave::Bell;
  t.fmRatio = 3.5f;
  t.fmIndex = 1.6f;
  t.pan = pan;
  t.RenderInto(s);
}

void Voices::Keys(Signal& s, double start, double midi, double length, float amp, float pan) {
  Tone t = Shaped(start, length, NoteHz(midi), amp, 0.006, 0.45, 0.35);
  t.wave = Tone::Wave::Bell;
  // A ratio of 1 runs the modulator at the note's own pitch, so the added partials fall on whole
  // multiples of it.
  t.fmRatio = 1.0f;
  t.fmIndex = 1.1f;
  t.pan = pan;
  t.RenderInto(s);
}

void Voices::Ping(Signal& s, double start, double midi, double length, float amp, float pan) {
  Tone t = Shaped(start, length, NoteHz(midi), amp, 0.002, 0.3, 0.3);
  t.pan = pan;
  t.RenderInto(s);
}

void Voices::Glide(Signal& s, double start, double fromHz, double toHz, double length, float amp,
                   Tone::Wave wave) {
  Tone t = Shaped(start, length, fromHz, amp, 0.004, 0.6, 0.3);
  // An end pitch of 0 means no glide: the tone then holds its start pitch.
  t.endHz = toHz;
  t.wave = wave;
  t.RenderInto(s);
}

void Voices::Thump(Signal& s, double start, double fromHz, double toHz, double length, float amp) {
  Tone t = Shaped(start, length, fromHz, amp, 0.002, 0.3, 0.4);
  t.endHz = toHz;
  t.RenderInto(s);
}

void Voices::Hiss(Signal& s, double start, double length, float amp, StateVariableFilter::Mode mode,
                  float fromHz, float toHz, double decay, std::uint32_t seed) {
  NoiseBurst n;
  n.start = start;
  n.length = length;
  n.amp = amp;
  n.attack = 0.002;
  // Taken in seconds as given, not as a share of the length like the release.
  n.decay = decay;
  n.release = length * 0.3;
  n.mode = mode;
  n.hz = fromHz;
  n.endHz = toHz;
  n.seed = seed;
  n.RenderInto(s);
}

}  // namespace tritile::content
