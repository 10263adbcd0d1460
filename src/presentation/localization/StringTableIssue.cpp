/*
 * Formats an issue as one line of text, starting with its file.
 */
#include "presentation/localization/StringTableIssue.h"

namespace tritile {

std::string StringTableIssue::Describe() const {
  if (line == 0) return file + ": " + message;
  return file + ":" + std::to_string(line) + ": " + message;
}

}  // namespace tritile
