#pragma once

#include <string>

namespace tritile {

// One problem found in the unlock table: the line it is on (1 is the
// header; 0 when it concerns the file as a whole) and what is wrong.
struct UnlockTableIssue {
  int line = 0;
  std::string message;
};

}  // namespace tritile
