/*
 * Builds the shared sine table once, on first use, and converts frequencies into the 32-bit phase
 * steps that callers accumulate between lookups.
 */
#include "content/sound/SineTable.h"

#include <cmath>
#include <numbers>

#include "content/sound/Signal.h"

namespace tritile::content {

const SineTable& SineTable::Get() {
  static const SineTable table;
  return table;
}

SineTable::SineTable() {
  const double turn = 2.0 * std::numbers::pi / (1 << kIndexBits);
  // Fills one entry beyond the full turn, because At reads index + 1 even from the last index,
  // 4095.
  for (std::size_t i = 0; i < values_.size(); ++i) {
    values_[i] = static_cast<float>(std::sin(turn * static_cast<double>(i)));
  }
}

std::uint32_t SineTable::Step(double hz) {
  const double turns = hz / Signal::sampleRate;
  // 441 Hz is 0.01 turn per sample, or 42949673. Going through a signed 64-bit integer lets a
  // negative frequency wrap into a backward step.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::llround(turns * 4294967296.0)));
}

}  // namespace tritile::content
