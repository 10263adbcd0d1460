#include "platform/headless/SeededRandom.h"

#include <algorithm>

namespace tritile::platform {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
}

SeededRandom::SeededRandom(std::uint64_t seed, std::uint64_t stream) {
  Seed(seed, stream);
}

void SeededRandom::Seed(std::uint64_t seed, std::uint64_t stream) {
  // The reference initialisation of PCG32, so its published sequences hold.
  state_ = 0;
  increment_ = (stream << 1u) | 1u;
  NextBits();
  state_ += seed;
  NextBits();
}

std::uint32_t SeededRandom::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + increment_;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int SeededRandom::Range(int min, int max) {
  if (max <= min) return min;
  // The span of any two ints fits 32 unsigned bits; the sum wraps back into
  // [min, max) in two's complement.
  const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
  const std::uint32_t offset = Below(span, [this] { return NextBits(); });
  return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

float SeededRandom::Range(float min, float max) {
  return Lerp(min, max, Value());
}

float SeededRandom::Value() {
  return UnitFromBits(NextBits());
}

float SeededRandom::UnitFromBits(std::uint32_t bits) {
  // 2^24 - 1 steps: every result is exact in a float, and both ends occur.
  return static_cast<float>(static_cast<double>(bits >> 8u) / 16777215.0);
}

float SeededRandom::Lerp(float min, float max, float unit) {
  // Separate statements in double: in standard mode compilers fuse a
  // multiply and an add only within one expression, and a fused one rounds
  // differently, so this way every machine rounds the same. The clamp keeps the last rounding to
  // float from stepping past a bound.
  const double span = static_cast<double>(max) - static_cast<double>(min);
  const double scaled = span * static_cast<double>(unit);
  const double value = static_cast<double>(min) + scaled;
  const auto result = static_cast<float>(value);
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

}  // namespace tritile::platform
