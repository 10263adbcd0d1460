/*
 * Holds one picture count per level and moves the counts between memory and a text file. The
 * constructor fills in usable defaults, Load overwrites just the entries whose lines parse, and
 * Write puts out every entry in the same line format.
 */
#include "level/TileTypesTable.h"

#include "foundation/DataFileProblem.h"
#include "level/LevelEntryFile.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <ostream>

namespace tritile {
namespace {

// Level 0 has an entry too, so levels 0 to 1600 need 1601 places and a level is its own index.
constexpr int entryCount = TileTypesTable::levelCount + 1;

}  // namespace

TileTypesTable::TileTypesTable() : tileTypesOfEachLevel(entryCount, fallbackCount) {
  tileTypesOfEachLevel[0] = 0;
}

std::vector<LevelTableIssue> TileTypesTable::LoadFile(const std::string& path) {
  if (auto problem = DataFileProblem(path)) return {{0, "", *problem}};
  std::ifstream in(path, std::ios::binary);
  return Load(in);
}

std::vector<LevelTableIssue> TileTypesTable::Load(std::istream& in) {
  const std::string header = std::string(headerWord) + " " + std::to_string(formatVersion);
  return LevelEntryFile::Read(
      in, header, "picture count table", levelCount,
      [this](int level, const std::vector<std::string_view>& fields, const std::string& line,
             std::vector<LevelTableIssue>& issues) {
        int count = 0;
        // The size test comes first because fields[1] exists only with two fields. Zero is
        // accepted; "12 8" stores 8 for level 12.
        if (fields.size() != 2 || !LevelEntryFile::ParseInt(fields[1], count) || count < 0) {
          issues.push_back({level, line, "expected \"<level> <number of pictures>\""});
          return;
        }
        tileTypesOfEachLevel[static_cast<size_t>(level)] = count;
      });
}

void TileTypesTable::Write(std::ostream& out) const {
  out << headerWord << ' ' << formatVersion << '\n';
  out << "# <level> <number of different pictures>\n";
  // The vector is public and must still hold entryCount values here.
  for (int level = 0; level < entryCount; ++level) {
    out << level << ' ' << tileTypesOfEachLevel[level] << '\n';
  }
  out << "end " << entryCount << '\n';
}

}  // namespace tritile
