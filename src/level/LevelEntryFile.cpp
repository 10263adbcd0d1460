/*
 * Reads a level data file line by line, checks its frame and hands each usable entry to the
 * caller's handler. Problems are gathered in one list and reading goes on after a bad entry line,
 * so one pass can report several. A wrong or missing header, or text after the end line, stops it
 * early.
 */
#include "level/LevelEntryFile.h"

#include <algorithm>
#include <charconv>

namespace tritile {

bool LevelEntryFile::ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  // The whole text has to be a number: "12a" stops from_chars at the letter and fails, though
  // value is then already 12. Blanks and a leading plus fail as well.
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Two blanks in a row give an empty field, and an empty line gives one empty field, so fields[0]
// exists for any input. The views point into the caller's text and last only as long as it does.
std::vector<std::string_view> LevelEntryFile::SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start <= line.size()) {
    const size_t space = line.find(' ', start);
    fields.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  return fields;
}

std::vector<LevelTableIssue> LevelEntryFile::Read(std::istream& in, const std::string& header,
                                                  const std::string& tableName, int levelCount,
                                                  const EntryHandler& entry) {
  const int entryCount = levelCount + 1;
  std::string line;
  if (!std::getline(in, line)) return {{0, "", "empty"}};
  if (line != header) {
    return {{0, line, "unknown " + tableName + " header, expected \"" + header + "\"", 1}};
  }
  std::vector<LevelTableIssue> issues;
  int lineNumber = 1;
  // Every issue found on a line, the entry handler's included, names it.
  auto numberNew = [&](std::size_t from) {
    for (std::size_t i = from; i < issues.size(); ++i) issues[i].line = lineNumber;
  };
  int nextEntry = 0;
  std::vector<bool> filled(static_cast<size_t>(entryCount), false);
  bool ended = false;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t before = issues.size();
    if (ended) {
      issues.push_back({0, line, "text after the end line"});
      numberNew(before);
      break;
    }
    const std::vector<std::string_view> fields = SplitFields(line);
    if (fields[0] == "end") {
      ended = true;
      int entries = 0;
      if (fields.size() != 2 || !ParseInt(fields[1], entries) || entries != entryCount) {
        issues.push_back({0, line, "bad end line, expected \"end " + std::to_string(entryCount) + "\""});
      }
      numberNew(before);
      continue;
    }
    int level = 0;
    if (!ParseInt(fields[0], level) || level < 0 || level > levelCount) {
      issues.push_back({nextEntry, line, "the line does not start with a level number 0 to " +
                                             std::to_string(levelCount)});
      numberNew(before);
      continue;
    }
    // Suppose entry 5 is mistyped as 7: it fills 7 and nextEntry becomes 8. Entry 6 is then
    // reported but still fills its free place, and the real 7 is reported and dropped.
    if (level != nextEntry) {
      issues.push_back({level, line, "out of order, expected level " + std::to_string(nextEntry)});
      if (filled[static_cast<size_t>(level)]) {
        numberNew(before);
        continue;
      }
    }
    filled[static_cast<size_t>(level)] = true;
    nextEntry = std::max(nextEntry, level + 1);
    entry(level, fields, line, issues);
    numberNew(before);
  }
  if (!ended) {
    issues.push_back({nextEntry, "", "the " + tableName + " ends early: no \"end\" line after level " +
                                         std::to_string(nextEntry - 1), lineNumber});
  }
  return issues;
}

}  // namespace tritile
