#pragma once

namespace leveldesigner {

// The most special tiles a main level can draw with the shipped constants
// (no cat gift, no gold bricks). Fan bombs and lightning tiles take places
// of the pool; coins, bombs and question skins mark ordinary tiles.
struct SpecialTileQuota {
  int fanBombs = 0;
  int lightningTiles = 0;
  bool lightningOptional = false;  // drawn on some visits only
  int coins = 0;
  int bombs = 0;
  int questionTiles = 0;

  static SpecialTileQuota MostFor(int level, int totalTileCount);

  // Whether `pictures` works on every draw: the fan bombs, lightning tiles
  // and three tiles of each picture fit into the level, and every marker
  // finds an ordinary tile.
  static bool PicturesFit(int level, int totalTileCount, int pictures);
};

}  // namespace leveldesigner
