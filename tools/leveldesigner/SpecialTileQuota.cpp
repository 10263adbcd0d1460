#include "leveldesigner/SpecialTileQuota.h"

#include "level/SpecialTileQuotas.h"

namespace leveldesigner {
namespace {

using tritile::SpecialTileChances;
using tritile::SpecialTileQuotas;

// Answers every draw with the most special tiles it can give, except the
// question-and-lightning draw, which is set from outside so each of its
// outcomes can be tried.
class MostTiles final : public SpecialTileChances {
 public:
  explicit MostTiles(int questionAndLightning) : mixed(questionAndLightning) {}
  int Count(int, int max) override { return max - 1; }
  int Draw(Percent which) override { return which == Percent::randomBomb ? 0 : mixed; }

 private:
  int mixed;
};

bool Fits(const SpecialTileQuotas& q, int totalTileCount, int pictures) {
  // The generator drops one picture per special kind present, and uses two
  // when that leaves fewer than three.
  int drawn = pictures - (q.fanBombs > 0) - (q.lightningTiles > 0);
  if (drawn < 3) drawn = 2;
  const int pool = q.fanBombs + q.lightningTiles + 3 * drawn;
  const int ordinary = totalTileCount - q.fanBombs - q.lightningTiles;
  return pool <= totalTileCount && q.coins + q.bombs + q.questionTiles <= ordinary;
}

}  // namespace

bool SpecialTileQuota::PicturesFit(int level, int totalTileCount, int pictures) {
  // A first visit: coins are drawn, and no bombs are owed from an earlier one.
  const SpecialTileQuotas::Level first{level, level, totalTileCount, 0};
  for (int percent = 0; percent < 100; ++percent) {
    MostTiles chances(percent);
    if (!Fits(SpecialTileQuotas::Draw(first, chances), totalTileCount, pictures)) return false;
  }
  return true;
}

}  // namespace leveldesigner
