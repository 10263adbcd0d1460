#pragma once

#include <cstdint>

namespace tritile {

// What a coin tile pays into the piggy bank and when the bank is full. The
// bank's texts quote both stages, so the values live where the texts can read
// them.
struct PiggyBankTuning {
  // Both bounds included: 15 to 29.
  static constexpr std::int32_t minTileCoin = 15;
  static constexpr std::int32_t maxTileCoin = 29;
  // The bank counts as full from here on.
  static constexpr std::int32_t piggyStageOneCoin = 300;
  // The bank never holds more.
  static constexpr std::int32_t piggyStageTwoCoin = 450;
};

}  // namespace tritile
