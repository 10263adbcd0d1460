/*
 * Steps a 64-bit counter and scrambles it for each number, so results depend on the seed and the
 * order of calls.
 */
#include "leveldesigner/DesignRandom.h"

namespace leveldesigner {

uint64_t DesignRandom::Next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int DesignRandom::Int(int low, int high) {
  // An empty range uses up no number, so later draws do not shift.
  if (high <= low) return low;
  return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low));
}

float DesignRandom::Real(float low, float high) {
  // 24 bits fit a float exactly, so unit stays below 1 and Chance(1) always holds.
  const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
  return low + (high - low) * unit;
}

bool DesignRandom::Chance(float probability) { return Real(0.0f, 1.0f) < probability; }

}  // namespace leveldesigner
