#include "leveldesigner/SpecialTileQuota.h"

#include <algorithm>
#include <array>

namespace leveldesigner {
namespace {

bool IsFixedBombLevel(int level) {
  static constexpr std::array<int, 14> levels = {5, 8, 11, 15, 18, 23, 26, 28, 35, 40, 44, 47, 49, 54};
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

SpecialTileQuota SpecialTileQuota::MostFor(int level, int totalTileCount) {
  SpecialTileQuota quota;
  quota.coins = (totalTileCount <= 50 ? 3 : totalTileCount <= 70 ? 4 : totalTileCount <= 100 ? 5 : 6) - 1;
  quota.bombs = IsFixedBombLevel(level) ? 1 : level >= 55 ? 2 : 0;
  if (level >= 11 && level % 5 == 1) quota.fanBombs = 3;
  if (level >= 41 && level <= 59 && (level - 41) % 3 == 0) quota.questionTiles = 6;
  if (level >= 61 && level <= 70 && (level - 61) % 3 == 0) quota.lightningTiles = 3;
  if (level > 70 && (level - 70) % 3 == 1) {
    quota.questionTiles = 6;
    quota.lightningTiles = 3;
    quota.lightningOptional = true;
  }
  return quota;
}

bool SpecialTileQuota::PicturesFit(int level, int totalTileCount, int pictures) {
  const SpecialTileQuota most = MostFor(level, totalTileCount);
  for (int lightning : {0, most.lightningTiles}) {
    if (lightning == 0 && most.lightningTiles > 0 && !most.lightningOptional) continue;
    // The generator drops one picture per special kind present, and uses two
    // when that leaves fewer than three.
    int drawn = pictures - (most.fanBombs > 0) - (lightning > 0);
    if (drawn < 3) drawn = 2;
    const int pool = most.fanBombs + lightning + 3 * drawn;
    const int ordinary = totalTileCount - most.fanBombs - lightning;
    if (pool > totalTileCount) return false;
    if (most.coins + most.bombs + most.questionTiles > ordinary) return false;
  }
  return true;
}

}  // namespace leveldesigner
