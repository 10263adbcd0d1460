#pragma once

namespace leveldesigner {

// The designer's side of the game's special-tile quotas (level/
// SpecialTileQuotas): not one draw, but every draw a first visit of a main
// level can make with the shipped constants (no cat gift, no gold bricks).
class SpecialTileQuota {
 public:
  // Whether `pictures` works on every draw: the fan bombs, lightning tiles
  // and three tiles of each picture fit into the level, and every marker
  // finds an ordinary tile.
  static bool PicturesFit(int level, int totalTileCount, int pictures);
};

}  // namespace leveldesigner
