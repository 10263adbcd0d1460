#pragma once

#include <cstdint>

#include "engine/services/RandomSource.h"

namespace leveldesigner {

// A small generator of our own: the standard distributions differ between
// library versions, and the table must come out byte for byte the same.
// It is a random source like the game's, so the shared shuffle can use it.
class DesignRandom final : public engine::RandomSource {
 public:
  explicit DesignRandom(uint64_t seed) : state(seed) {}

  int Range(int min, int max) override { return Int(min, max); }
  float Range(float min, float max) override { return Real(min, max); }
  float Value() override { return Real(0.0f, 1.0f); }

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
