#pragma once

#include <algorithm>
#include <numbers>

#include "content/sound/Signal.h"

namespace tritile::content {

// A two-pole state-variable filter (Chamberlin), cheap enough to retune on
// every sample: low, band and high outputs of one input. Cutoffs are held
// below a sixth of the sample rate, where this form stays stable.
class StateVariableFilter {
 public:
  enum class Mode { LowPass, BandPass, HighPass };

  StateVariableFilter(Mode mode, float resonance)
      : mode_(mode), damping_(1.0f / std::max(0.5f, resonance)) {}

  void SetCutoff(float hz) {
    const float limited = std::clamp(hz, 20.0f, Signal::sampleRate / 6.0f);
    tune_ = 2.0f * std::numbers::pi_v<float> * limited / Signal::sampleRate;
  }

  float Process(float in) {
    low_ += tune_ * band_;
    const float high = in - low_ - damping_ * band_;
    band_ += tune_ * high;
    switch (mode_) {
      case Mode::LowPass:
        return low_;
      case Mode::BandPass:
        return band_;
      case Mode::HighPass:
        return high;
    }
    return low_;
  }

 private:
  Mode mode_;
  float damping_;
  float tune_ = 0.1f;
  float low_ = 0.0f;
  float band_ = 0.0f;
};

}  // namespace tritile::content
