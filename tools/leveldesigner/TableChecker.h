#pragma once

#include <string>
#include <vector>

#include "level/LevelTable.h"
#include "level/LevelTableIssue.h"
#include "level/TileTypesTable.h"
#include "leveldesigner/TableReport.h"

namespace leveldesigner {

// Checks a level table and its picture counts against every rule the game
// and the designers hold the data to, and measures its statistics.
class TableChecker {
 public:
  static TableReport Check(const tritile::LevelTable& levels, const tritile::TileTypesTable& tileTypes,
                           const std::vector<tritile::LevelTableIssue>& loadIssues = {});
};

}  // namespace leveldesigner
