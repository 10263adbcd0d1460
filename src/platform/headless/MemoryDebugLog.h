#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/services/DebugLog.h"

namespace tritile::platform {

// Keeps the log in memory: tests read it, and the headless driver's "log"
// command prints what came since it last asked.
class MemoryDebugLog final : public engine::DebugLog {
 public:
  void WriteLine(std::string_view line) override { lines_.emplace_back(line); }

  // Every line since the start (or the last Clear).
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines written since the previous call (all of them the first time).
  std::vector<std::string> TakeNewLines();
  void Clear();

 private:
  std::vector<std::string> lines_;
  std::size_t taken_ = 0;
};

}  // namespace tritile::platform
