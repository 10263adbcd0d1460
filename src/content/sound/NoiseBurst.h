#pragma once

#include <cstdint>

#include "content/sound/Signal.h"
#include "content/sound/StateVariableFilter.h"

namespace tritile::content {

// A burst of filtered noise added into a clip: crushes, whooshes, pops,
// smoke, thunder and rain are shaped from these.
struct NoiseBurst {
  double start = 0.0;
  double length = 0.2;
  float amp = 1.0f;
  double attack = 0.002;
  double decay = 0.1;
  double release = 0.03;
  StateVariableFilter::Mode mode = StateVariableFilter::Mode::BandPass;
  float hz = 1000.0f;  // filter cutoff or centre at the start
  float endHz = 0.0f;  // exponential sweep to this; 0 keeps hz
  float resonance = 1.0f;
  // Amplitude flutter (a propeller's blades, a fuse's crackle): depth 0..1.
  float flutterHz = 0.0f;
  float flutterDepth = 0.0f;
  float pan = 0.0f;
  std::uint32_t seed = 1;

  void RenderInto(Signal& signal) const;
};

}  // namespace tritile::content
