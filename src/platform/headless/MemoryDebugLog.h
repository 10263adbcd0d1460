#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/services/DebugLog.h"

namespace tritile::platform {

// Keeps the log in memory: tests read it, and the headless driver's "log"
// command prints what came since it last asked. A line once taken is
// forgotten, and of the lines nobody takes only the latest are kept (at
// least kKeptLines, at most twice as many), so a long run does not grow.
class MemoryDebugLog final : public engine::DebugLog {
 public:
  static constexpr std::size_t kKeptLines = 1024;

  void WriteLine(std::string_view line) override;

  // The lines kept: those written since the start (or the last Clear) that
  // were neither taken nor dropped, oldest first.
  const std::vector<std::string>& lines() const { return lines_; }
  // Every line written since the start (or the last Clear); lines() are the
  // last of them.
  std::size_t written() const { return written_; }
  // Lines dropped unread since the last TakeNewLines, and error lines
  // ("[Error] ...") ever dropped unread.
  std::size_t droppedSinceTaken() const { return dropped_; }
  std::size_t droppedErrorLines() const { return droppedErrors_; }
  // The lines kept (all since the previous call), which the log then forgets.
  std::vector<std::string> TakeNewLines();
  void Clear();

 private:
  std::vector<std::string> lines_;
  std::size_t written_ = 0;
  std::size_t dropped_ = 0;
  std::size_t droppedErrors_ = 0;
};

}  // namespace tritile::platform
