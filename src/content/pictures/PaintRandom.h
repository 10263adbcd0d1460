#pragma once

#include <cstdint>

namespace tritile::content {

// A tiny seeded generator (splitmix64) for the scattered parts of a
// picture: stars, flowers, cracks. Seeded from the key, so a picture is
// the same on every run and every machine.
class PaintRandom {
 public:
  explicit PaintRandom(std::uint64_t seed)
      : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // In [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
  float Range(float low, float high) { return low + (high - low) * Unit(); }

 private:
  std::uint64_t state_;
};

}  // namespace tritile::content
