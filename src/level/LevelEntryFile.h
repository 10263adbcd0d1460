#pragma once

#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelTableIssue.h"

namespace tritile {

// The frame shared by the per-level data files: a header line with the
// format version, then one "<level> ..." line per entry 0 to levelCount in
// order ('#' lines are comments), then "end <levelCount + 1>", so a file cut
// short is always noticed. A line out of order still fills its entry if that
// is free, so one mistyped number costs at most the two entries it confuses.
class LevelEntryFile {
 public:
  // Called for each entry line with its blank-separated fields (fields[0] is
  // the level number); it reports its own problems into `issues`.
  using EntryHandler = std::function<void(int level, const std::vector<std::string_view>& fields,
                                          const std::string& line,
                                          std::vector<LevelTableIssue>& issues)>;

  // `tableName` words the messages ("level table", "picture count table").
  static std::vector<LevelTableIssue> Read(std::istream& in, const std::string& header,
                                           const std::string& tableName, int levelCount,
                                           const EntryHandler& entry);

  static std::vector<std::string_view> SplitFields(std::string_view line);
  static bool ParseInt(std::string_view text, int& value);
};

}  // namespace tritile
