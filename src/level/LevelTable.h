#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "level/LevelTableIssue.h"

namespace tritile {

// The layouts of all main levels, filled once when the table is created.
//
// File format (line-oriented, UTF-8, '\n' line ends):
//   tritile-level-table 1          header with the format version
//   # ...                          comments, anywhere after the header
//   <n> <correction> [<layout>]    one line per entry, n = 0 to 1600 in order
//   end 1601                       the number of entries; a missing end line
//                                  means the file was cut short
// <correction> is the level's centre correction in rows, a multiple of 0.5
// written as 0, +0.5, -3.5 ...; entry 0 has no layout.
//
// Loading never throws and never drops good entries: each problem becomes
// an issue naming the level and the text, and a bad layout is kept as it
// is, so its level fails clearly when it is built while every other level
// still plays.
class LevelTable {
 public:
  static constexpr int levelCount = 1600;
  static constexpr int formatVersion = 1;
  static constexpr const char* headerWord = "tritile-level-table";

  LevelTable();

  std::vector<LevelTableIssue> LoadFile(const std::string& path);
  std::vector<LevelTableIssue> Load(std::istream& in);
  void Write(std::ostream& out) const;

  // Half rows added to bottomCenterY before any tile of the level is placed.
  float CentreCorrection(int level) const;

  void SetLevel(int level, std::string layout, float correction);

  // Entry n is the layout of main level n; entry 0 is empty.
  std::vector<std::string> mapStr;
  std::vector<float> centreCorrections;
};

}  // namespace tritile
