#pragma once

#include <cstdint>

#include "foundation/GlobalVariables.h"

namespace tritile {

// When the cat gift streak starts counting. The shipped start level lies above
// the last level, which switches the whole feature off.
struct CatGiftTuning {
  static constexpr std::int32_t catGiftStartLevel = 9999;
  static constexpr bool enabled = catGiftStartLevel <= GlobalVariables::maxLevel;
};

}  // namespace tritile
