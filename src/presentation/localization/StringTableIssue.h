#pragma once

#include <string>

namespace tritile {

// A problem found in a string file. The text it concerns is shown in
// English instead.
struct StringTableIssue {
  std::string file;  // relative to the content folder, e.g. "strings/tips.txt"
  int line = 0;      // 0 when it concerns the whole file
  std::string message;

  // "strings/tips.txt:12: message", or without the line number when it is 0.
  std::string Describe() const;
};

}  // namespace tritile
