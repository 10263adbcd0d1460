#pragma once

#include <algorithm>
#include <cmath>

#include "content/sound/Signal.h"

namespace tritile::content {

// The loudness of one voice over its life: a linear rise, an exponential
// fall, and a linear release that ends at zero on the voice's last sample,
// so no voice ever stops on a step. Ramps are stepped, not divided, as
// this runs on every sample of every voice.
class Envelope {
 public:
  // decaySeconds is the time to fall to 1/e; 0 holds the level.
  Envelope(double attackSeconds, double decaySeconds, double lengthSeconds, double releaseSeconds)
      : attack_(std::max(1, Signal::FrameAt(attackSeconds))),
        length_(std::max(1, Signal::FrameAt(lengthSeconds))),
        releaseStart_(length_ - std::clamp(Signal::FrameAt(releaseSeconds), 1, length_)),
        riseStep_(1.0f / static_cast<float>(attack_)),
        fallStep_(1.0f / static_cast<float>(length_ - releaseStart_ + 1)),
        decayFactor_(decaySeconds > 0
                         ? static_cast<float>(std::exp(-1.0 / (decaySeconds * Signal::sampleRate)))
                         : 1.0f) {}

  int length() const { return length_; }

  float Next() {
    float value;
    if (frame_ < attack_) {
      value = rise_;
      rise_ += riseStep_;
    } else {
      value = level_;
      level_ *= decayFactor_;
    }
    if (frame_ >= releaseStart_) {
      value *= fall_;
      fall_ = std::max(0.0f, fall_ - fallStep_);
    }
    ++frame_;
    return value;
  }

 private:
  int attack_;
  int length_;
  int releaseStart_;
  float riseStep_;
  float fallStep_;
  float decayFactor_;
  float rise_ = 0.0f;
  float level_ = 1.0f;
  float fall_ = 1.0f;
  int frame_ = 0;
};

}  // namespace tritile::content
