#pragma once

#include <vector>

#include "level/LevelTable.h"
#include "level/TileTypesTable.h"

namespace leveldesigner {

// The designer's output: both data files, plus the shape of each level for
// the designer's own summary.
struct DesignedTable {
  tritile::LevelTable levels;
  tritile::TileTypesTable tileTypes;
  std::vector<const char*> shapeNames = std::vector<const char*>(tritile::LevelTable::levelCount + 1, "");
};

}  // namespace leveldesigner
