#pragma once

#include <cstdint>

namespace leveldesigner {

// A small generator of our own: the standard distributions differ between
// library versions, and the table must come out byte for byte the same.
class DesignRandom {
 public:
  explicit DesignRandom(uint64_t seed) : state(seed) {}

  uint64_t Next();
  // In [low, high); low when the range is empty.
  int Int(int low, int high);
  // In [low, high].
  float Real(float low, float high);
  bool Chance(float probability);

 private:
  uint64_t state;
};

}  // namespace leveldesigner
