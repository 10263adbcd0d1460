#pragma once

#include "level/SpecialTileChances.h"

namespace tritile {

// How many special tiles of each kind a main level draws, before the cat
// gift and the gold bricks add theirs. Fan bombs and lightning tiles take
// places of the pool; coins, bombs and question skins mark ordinary tiles.
struct SpecialTileQuotas {
  struct Level {
    int level = 1;
    int highestLevel = 1;
    int totalTileCount = 0;
    // The saved "HighestLevelWithBomb": a replay of that level draws bombs again.
    int highestLevelWithBomb = 0;
  };

  int coins = 0;
  int bombs = 0;
  int fanBombs = 0;
  int questionTiles = 0;
  int lightningTiles = 0;
  // This visit drew its bombs by chance: the level is to be saved as the
  // highest with bombs, so a replay draws them again.
  bool bombsDrawnByChance = false;

  // The draws are asked in a fixed order (coins, bombs, question and
  // lightning), so a seeded run builds the same level every time.
  static SpecialTileQuotas Draw(const Level& level, SpecialTileChances& chances);
};

}  // namespace tritile
