#pragma once

#include <string>
#include <vector>

namespace leveldesigner {

// One measured statistic beside the bound it must meet.
struct TableStatistic {
  std::string name;
  std::string value;
  std::string bound;
  bool ok = true;
};

// What the checker found: every broken rule as one line, and the table's
// statistics for `stats`.
struct TableReport {
  std::vector<std::string> failures;
  std::vector<TableStatistic> statistics;

  bool Passed() const { return failures.empty(); }
};

}  // namespace leveldesigner
