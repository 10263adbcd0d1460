#include "level/TileTypesTable.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>

namespace tritile {
namespace {

constexpr int entryCount = TileTypesTable::levelCount + 1;

bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

TileTypesTable::TileTypesTable() : tileTypesOfEachLevel(entryCount, fallbackCount) {
  tileTypesOfEachLevel[0] = 0;
}

std::vector<LevelTableIssue> TileTypesTable::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {{0, path, "cannot open the picture count table"}};
  return Load(in);
}

std::vector<LevelTableIssue> TileTypesTable::Load(std::istream& in) {
  const std::string header = std::string(headerWord) + " " + std::to_string(formatVersion);
  std::string line;
  if (!std::getline(in, line)) return {{0, "", "the picture count table is empty"}};
  if (line != header) {
    return {{0, line, "unknown picture count table header, expected \"" + header + "\""}};
  }
  std::vector<LevelTableIssue> issues;
  int nextEntry = 0;
  std::vector<bool> filled(entryCount, false);
  bool ended = false;
  while (std::getline(in, line)) {
    if (line.empty() || line.front() == '#') continue;
    if (ended) {
      issues.push_back({0, line, "text after the end line"});
      break;
    }
    const size_t space = line.find(' ');
    const std::string_view first = std::string_view(line).substr(0, space);
    const std::string_view second =
        space == std::string::npos ? std::string_view() : std::string_view(line).substr(space + 1);
    int level = 0;
    int count = 0;
    if (first == "end") {
      ended = true;
      if (!ParseInt(second, count) || count != entryCount) {
        issues.push_back({0, line, "bad end line, expected \"end " + std::to_string(entryCount) + "\""});
      }
      continue;
    }
    if (!ParseInt(first, level) || level < 0 || level > levelCount) {
      issues.push_back({nextEntry, line, "the line does not start with a level number 0 to 1600"});
      continue;
    }
    // A line out of order still fills its entry if that is free, so one
    // mistyped number costs at most the two entries it confuses.
    if (level != nextEntry) {
      issues.push_back({level, line, "out of order, expected level " + std::to_string(nextEntry)});
      if (filled[level]) continue;
    }
    filled[level] = true;
    nextEntry = std::max(nextEntry, level + 1);
    if (!ParseInt(second, count) || count < 0) {
      issues.push_back({level, line, "expected \"<level> <number of pictures>\""});
      continue;
    }
    tileTypesOfEachLevel[level] = count;
  }
  if (!ended) {
    issues.push_back({nextEntry, "", "the picture count table ends early: no \"end\" line after level " +
                                         std::to_string(nextEntry - 1)});
  }
  return issues;
}

void TileTypesTable::Write(std::ostream& out) const {
  out << headerWord << ' ' << formatVersion << '\n';
  out << "# <level> <number of different pictures>\n";
  for (int level = 0; level < entryCount; ++level) {
    out << level << ' ' << tileTypesOfEachLevel[level] << '\n';
  }
  out << "end " << entryCount << '\n';
}

}  // namespace tritile
