#pragma once

#include <cstdint>

namespace tritile::content {

// White noise from a fixed seed (xorshift32): every render of a clip is
// bit for bit the same, on every machine.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}

  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in [-1, 1).
  float Next() {
    return static_cast<float>(static_cast<std::int32_t>(NextBits())) * (1.0f / 2147483648.0f);
  }
  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }

 private:
  std::uint32_t state_;
};

}  // namespace tritile::content
