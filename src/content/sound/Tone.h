#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// One pitched voice added into a clip. Every sound of the game is a handful
// of these and of noise bursts.
struct Tone {
  enum class Wave {
    Sine,
    // Sine with a soft second and third harmonic: round, organ-like.
    Warm,
    // Triangle: hollow and gentle, for pads and the sad end of a level.
    Triangle,
    // Two-operator FM: bells, chimes and electric-piano notes. The
    // modulation fades with the envelope, as a struck bar's brightness does.
    Bell,
  };

  double start = 0.0;   // seconds into the clip
  double length = 0.2;  // seconds, release included
  double hz = 440.0;
  double endHz = 0.0;  // exponential glide to this over the length; 0 keeps hz
  float amp = 1.0f;
  double attack = 0.004;
  double decay = 0.2;  // seconds to fall to 1/e; 0 holds
  double release = 0.03;
  Wave wave = Wave::Sine;
  float fmRatio = 2.0f;
  float fmIndex = 0.0f;
  float vibratoHz = 0.0f;
  float vibratoDepth = 0.0f;  // fraction of the pitch
  float pan = 0.0f;

  void RenderInto(Signal& signal) const;
};

// Frequency of a MIDI note number (69 = A 440 Hz).
double NoteHz(double midiNote);

}  // namespace tritile::content
