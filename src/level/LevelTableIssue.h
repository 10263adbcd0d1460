#pragma once

#include <string>

namespace tritile {

// One problem found while loading a per-level data file (the level table,
// the picture counts, the tile themes). level is the entry it concerns (0
// when it is not one level's); text is the offending text; line is the
// file's line (1 is the header; 0 when it concerns the file as a whole).
struct LevelTableIssue {
  int level = 0;
  std::string text;
  std::string message;
  int line = 0;

  // "<file>:<line>: level <n>: <message> ("<text>")", each part only when known.
  std::string Describe(const std::string& file) const;
};

}  // namespace tritile
