/*
 * Collects log lines in a vector, trims it in batches and counts what was written and dropped.
 */
#include "platform/headless/MemoryDebugLog.h"

#include <algorithm>
#include <iterator>

namespace tritile::platform {

void MemoryDebugLog::WriteLine(std::string_view line) {
  // At 2048 lines the oldest 1024 go at once, so most appends move nothing.
  if (lines_.size() >= 2 * kKeptLines) {
    const auto excess = static_cast<std::ptrdiff_t>(lines_.size() - kKeptLines);
    // Errors must be counted before the erase below removes them.
    droppedErrors_ += static_cast<std::size_t>(std::count_if(
        lines_.begin(), lines_.begin() + excess, [](const std::string& l) { return l.starts_with("[Error] "); }));
    lines_.erase(lines_.begin(), lines_.begin() + excess);
    dropped_ += static_cast<std::size_t>(excess);
  }
  lines_.emplace_back(line);
  ++written_;
}

// Leaves written_ and droppedErrors_ running; Clear resets those too.
std::vector<std::string> MemoryDebugLog::TakeNewLines() {
  std::vector<std::string> fresh = std::move(lines_);
  lines_ = {};
  dropped_ = 0;
  return fresh;
}

void MemoryDebugLog::Clear() {
  lines_ = {};
  written_ = 0;
  dropped_ = 0;
  droppedErrors_ = 0;
}

}  // namespace tritile::platform
