#include "platform/headless/MemoryDebugLog.h"

#include <iterator>

namespace tritile::platform {

std::vector<std::string> MemoryDebugLog::TakeNewLines() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_),
                                 lines_.end());
  taken_ = lines_.size();
  return fresh;
}

void MemoryDebugLog::Clear() {
  lines_.clear();
  taken_ = 0;
}

}  // namespace tritile::platform
