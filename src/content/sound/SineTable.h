#pragma once

#include <array>
#include <cstdint>

namespace tritile::content {

// A sine lookup with linear interpolation, driven by a 32-bit phase in
// which 2^32 is one turn: the phase wraps by itself and never drifts, and
// a lookup is far cheaper than std::sin on every sample of every voice.
class SineTable {
 public:
  static const SineTable& Get();

  float At(std::uint32_t phase) const {
    const std::uint32_t index = phase >> kFractionBits;
    const float fraction = static_cast<float>(phase & kFractionMask) * kFractionScale;
    return values_[index] + (values_[index + 1] - values_[index]) * fraction;
  }
  // The per-sample phase step of a frequency, at the synthesiser's rate.
  static std::uint32_t Step(double hz);

 private:
  static constexpr int kIndexBits = 12;
  static constexpr int kFractionBits = 32 - kIndexBits;
  static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
  static constexpr float kFractionScale = 1.0f / static_cast<float>(1u << kFractionBits);

  SineTable();
  std::array<float, (1 << kIndexBits) + 1> values_{};
};

}  // namespace tritile::content
