#pragma once

#include <cstdint>

#include "foundation/BoosterType.h"

namespace tritile {

// The cat gift streak and what it granted to the level being played. It lasts
// for one run of the game and is never saved.
struct CatGiftRun {
  // 0 to 3: wins in a row since the streak started.
  std::int32_t catGiftLevel = 0;
  BoosterType catGiftBoosterType = BoosterType::undo;
  std::int32_t catGiftBoosterCount = 0;
  // As shown by the cat gift popup.
  std::int32_t catGiftHasLightningCount = 0;
};

}  // namespace tritile
