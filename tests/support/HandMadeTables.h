#pragma once

#include <string>

#include "level/LevelTable.h"
#include "level/TileThemes.h"
#include "level/TileTypesTable.h"

namespace tritile::testing {

// Level tables made by hand: every level empty until a test gives it a
// layout, and one theme ("test") of 14 pictures p01 ... p14.
struct HandMadeTables {
  HandMadeTables();
  // Level `level` gets `layout` and `pictures` different pictures.
  HandMadeTables& Level(int level, std::string layout, int pictures);

  LevelTable levels;
  TileTypesTable tileTypes;
  TileThemes themes;
};

// `count` tiles of kind 3 on the 8 x 9 grid, row by row: up to 72 they all
// lie on layer 1 and none covers another; the next ones go on layer 2, each
// right over one of the first.
std::string GridLayout(int count);

}  // namespace tritile::testing
