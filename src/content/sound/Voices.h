#pragma once

#include <cstdint>

#include "content/sound/NoiseBurst.h"
#include "content/sound/Signal.h"
#include "content/sound/Tone.h"

namespace tritile::content {

// The few instruments the recipes keep reaching for, with the settings
// that made them sound right, so each recipe reads as notes and times.
class Voices {
 public:
  // A struck glass or metal bar: bright at once, mellowing as it rings.
  static void Bell(Signal& s, double start, double midi, double length, float amp,
                   float pan = 0.0f);
  // A softer, rounder bell: electric-piano-like, for melodies.
  static void Keys(Signal& s, double start, double midi, double length, float amp,
                   float pan = 0.0f);
  // A pure sine ping with a fast fall, for sparkles and blips.
  static void Ping(Signal& s, double start, double midi, double length, float amp,
                   float pan = 0.0f);
  // A pitch sweep: bloops, boings and rising charges.
  static void Glide(Signal& s, double start, double fromHz, double toHz, double length, float amp,
                    Tone::Wave wave = Tone::Wave::Sine);
  // A low, short sine drop: the body of taps, thuds and explosions.
  static void Thump(Signal& s, double start, double fromHz, double toHz, double length, float amp);
  // Filtered noise with a quick attack and the given fall.
  static void Hiss(Signal& s, double start, double length, float amp,
                   StateVariableFilter::Mode mode, float fromHz, float toHz, double decay,
                   std::uint32_t seed);
};

}  // namespace tritile::content
