/*
 * Sets a level's special tile counts from fixed level lists, level arithmetic and draws answered
 * by the caller's SpecialTileChances. Coins, bombs and fan bombs are decided separately, while
 * above level 70 a single draw settles question and lightning tiles together.
 */
#include "level/SpecialTileQuotas.h"

#include <algorithm>
#include <array>

namespace tritile {
namespace {

template <std::size_t N>
bool Contains(const std::array<int, N>& levels, int level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

constexpr std::array<int, 14> kFixedBombLevels = {5,  8,  11, 15, 18, 23, 26,
                                                  28, 35, 40, 44, 47, 49, 54};
constexpr std::array<int, 7> kQuestionLevels = {41, 44, 47, 50, 53, 56, 59};
constexpr std::array<int, 4> kLightningLevels = {61, 64, 67, 70};
// From this level on, one visit in five draws one or two bombs.
constexpr int kFirstRandomBombLevel = 55;
constexpr int kRandomBombPercent = 20;

}  // namespace

SpecialTileQuotas SpecialTileQuotas::Draw(const Level& in, SpecialTileChances& chances) {
  using Percent = SpecialTileChances::Percent;
  SpecialTileQuotas q;
  const int level = in.level;
  const int tiles = in.totalTileCount;

  // Replays of the first levels stay plain.
  if (!(level <= 11 && level < in.highestLevel)) {
    // Count leaves out its upper bound, so 60 tiles give a limit of 4 and thus 0 to 3 coins.
    const int limit = tiles <= 50 ? 3 : tiles <= 70 ? 4 : tiles <= 100 ? 5 : 6;
    q.coins = chances.Count(0, limit);
  }

  // The first match wins, and a fixed level asks for no bomb draw. A failed percent draw still
  // falls through to the saved level, which gets one or two bombs.
  if (Contains(kFixedBombLevels, level)) {
    q.bombs = 1;
  } else if (level >= kFirstRandomBombLevel &&
             chances.Draw(Percent::randomBomb) < kRandomBombPercent) {
    q.bombs = chances.Count(1, 3);
    q.bombsDrawnByChance = true;
  } else if (in.highestLevelWithBomb == level) {
    q.bombs = chances.Count(1, 3);
  }

  // Levels 11, 16, 21 and so on.
  if (level >= 11 && level % 5 == 1) q.fanBombs = 3;
  if (Contains(kQuestionLevels, level)) q.questionTiles = 6;
  if (Contains(kLightningLevels, level)) q.lightningTiles = 3;
  // Levels 71, 74, 77 and so on, past the end of both lists above, so nothing set there is
  // overwritten.
  if (level > 70 && (level - 70) % 3 == 1) {
    const int r = chances.Draw(Percent::questionAndLightning);
    if (r <= 12) {
      q.questionTiles = 3;
      q.lightningTiles = 3;
    } else if (r <= 49) {
      q.questionTiles = 6;
      q.lightningTiles = 3;
    } else if (r <= 66) {
      q.questionTiles = 3;
    } else if (r <= 83) {
      q.questionTiles = 6;
    } else {
      q.lightningTiles = 3;
    }
  }
  return q;
}

}  // namespace tritile
