#pragma once

#include <string>

namespace tritile {

// One problem found while loading the level table. level is the entry it
// concerns (0 for the file as a whole); text is the offending text.
struct LevelTableIssue {
  int level = 0;
  std::string text;
  std::string message;
};

}  // namespace tritile
