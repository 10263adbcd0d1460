#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "presentation/localization/StringTables.h"
#include "presentation/localization/StringTableIssue.h"

namespace tritile {

// The string tables as StringTables::Load reads them, read again only when
// one of their files changed (its size or time of change) or the content
// folder is another: a process may build many worlds (a bot sweep one per
// level), and reading the nineteen files was a large part of each. What
// was read is shared, never copied: the tables do not change once read.
// The issues are those of the read, given again each time.
class StringTablesCache {
 public:
  static std::shared_ptr<const StringTables> Load(const std::filesystem::path& contentRoot,
                                                  std::vector<StringTableIssue>& issues);
};

}  // namespace tritile
