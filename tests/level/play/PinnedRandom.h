#pragma once

#include "engine/services/RandomSource.h"

namespace tritile::testing {

// A random source whose every draw lands at the same place of its range:
// Range(a, b) gives a + floor(at * (b - a)). Pinned at Percent(r), a draw in
// [0, 100) gives exactly r, so a test can put a quota draw on either side of
// a threshold. Shuffles and other draws stay valid, only predictable.
class PinnedRandom final : public engine::RandomSource {
 public:
  explicit PinnedRandom(double at) : at_(at) {}

  // Pinned so that a draw in [0, 100) gives r.
  static PinnedRandom Percent(int r) { return PinnedRandom((r + 0.5) / 100.0); }

  int Range(int min, int max) override {
    if (max <= min) return min;
    return min + static_cast<int>(at_ * (max - min));
  }
  float Range(float min, float max) override { return min + static_cast<float>(at_) * (max - min); }
  float Value() override { return static_cast<float>(at_); }

 private:
  double at_;
};

}  // namespace tritile::testing
