#include "level/LevelTableIssue.h"

namespace tritile {

std::string LevelTableIssue::Describe(const std::string& file) const {
  std::string described = file;
  if (line > 0) described += ":" + std::to_string(line);
  described += ": ";
  if (level > 0) described += "level " + std::to_string(level) + ": ";
  described += message;
  // A whole layout can be long; the start shows which one it is.
  constexpr std::size_t kLongestQuote = 80;
  if (!text.empty()) {
    described +=
        " (\"" + text.substr(0, kLongestQuote) + (text.size() > kLongestQuote ? "..." : "") + "\")";
  }
  return described;
}

}  // namespace tritile
