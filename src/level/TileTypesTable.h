#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "level/LevelTableIssue.h"

namespace tritile {

// The number of different pictures of each main level before the
// generator's deductions: designed together with the layouts, kept beside
// them in data/.
//
// File format: "tritile-tile-types 1", then "<n> <pictures>" for n = 0 to
// 1600 in order ('#' lines are comments), then "end 1601". A level whose
// line is missing or broken keeps the fallback count and is reported.
class TileTypesTable {
 public:
  static constexpr int levelCount = 1600;
  static constexpr int formatVersion = 1;
  static constexpr const char* headerWord = "tritile-tile-types";
  // Used for entries the file could not give: the smallest count the
  // generator works with, so such a level stays playable.
  static constexpr int fallbackCount = 3;

  TileTypesTable();

  std::vector<LevelTableIssue> LoadFile(const std::string& path);
  std::vector<LevelTableIssue> Load(std::istream& in);
  void Write(std::ostream& out) const;

  std::vector<int> tileTypesOfEachLevel;
};

}  // namespace tritile
