#pragma once

#include <cstdint>

#include "engine/services/RandomSource.h"

namespace tritile::platform {

// A reproducible random source: the same seed gives the same draws on every
// compiler, standard library and machine. The generator is PCG32 (64-bit
// state, 32-bit output); the mappings to ranges are our own integer and
// double arithmetic, not the standard distributions, whose results differ
// between libraries.
class SeededRandom final : public engine::RandomSource {
 public:
  // Different streams of one seed are independent sequences.
  static constexpr std::uint64_t kDefaultStream = 0x5452495449'4C45ull;

  explicit SeededRandom(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

  void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);
  std::uint32_t NextBits();

  int Range(int min, int max) override;
  float Range(float min, float max) override;
  float Value() override;

  // The mappings from raw generator output, exposed so that tests can feed
  // them the generator's extreme outputs.
  //
  // [0, span) without bias: multiply-and-shift, redrawing the few outputs
  // that would favour low values. `draw` is called once, or again on a
  // redraw.
  template <class Draw>
  static std::uint32_t Below(std::uint32_t span, Draw&& draw);
  // The top 24 bits on an even grid of [0, 1]: 0 gives exactly 0 and
  // 0xFFFFFFFF exactly 1.
  static float UnitFromBits(std::uint32_t bits);
  // min + (max - min) * unit, rounded once; unit 0 gives min, 1 gives max.
  static float Lerp(float min, float max, float unit);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 0;
};

template <class Draw>
std::uint32_t SeededRandom::Below(std::uint32_t span, Draw&& draw) {
  // Lemire's method: the high half of bits * span is uniform in [0, span)
  // once the low half is outside the first (2^32 mod span) values.
  std::uint64_t product = static_cast<std::uint64_t>(draw()) * span;
  auto low = static_cast<std::uint32_t>(product);
  if (low < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (low < threshold) {
      product = static_cast<std::uint64_t>(draw()) * span;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

}  // namespace tritile::platform
