#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/MemoryDebugLog.h"

namespace tests {

// Fails the running test on every "[Error] " line of the log that the test
// did not say it expects. A fixture keeps one beside its services, so a
// component that reports a broken wire or a bad data line cannot go
// unnoticed in a test that otherwise passes.
class ErrorLineGuard {
 public:
  explicit ErrorLineGuard(tritile::platform::MemoryDebugLog& log) : log_(log) {}
  ErrorLineGuard(const ErrorLineGuard&) = delete;
  ErrorLineGuard& operator=(const ErrorLineGuard&) = delete;
  ~ErrorLineGuard() { Check(); }

  // An error line holding this text is part of what the test checks.
  void Expect(std::string fragment) { expected_.push_back(std::move(fragment)); }
  // A fixture that builds only part of a scene leaves this reference of
  // every such component unwired, wherever the component sits.
  void ExpectUnwired(std::string_view type, std::string_view wire) {
    unwired_.push_back({"[Error] " + std::string(type) + " on ", ": " + std::string(wire) + " is not wired"});
  }

  // Clears the log for a test that reads it afresh, after judging what it
  // held (a log cleared behind the guard's back hides its lines).
  void ClearLog() {
    Check();
    log_.Clear();
    checked_ = 0;
    droppedErrors_ = 0;
  }

  // Reports the unexpected error lines written so far, once each. Lines the
  // log no longer holds (taken by the driver's "log", or dropped from a long
  // run) cannot be judged; an error line dropped unread fails the test.
  void Check() {
    const auto& lines = log_.lines();
    const std::size_t written = log_.written();
    if (checked_ > written) checked_ = 0;  // the log was cleared
    const std::size_t first = written - lines.size();
    for (std::size_t n = std::max(checked_, first); n < written; ++n) {
      const std::string& line = lines[n - first];
      if (!std::string_view(line).starts_with("[Error] ") || Expected(line)) continue;
      ADD_FAILURE() << "unexpected error line: " << line;
    }
    checked_ = written;
    if (log_.droppedErrorLines() < droppedErrors_) droppedErrors_ = 0;  // cleared
    if (log_.droppedErrorLines() > droppedErrors_) {
      ADD_FAILURE() << log_.droppedErrorLines() - droppedErrors_
                    << " error lines were dropped from the log before they could be checked";
      droppedErrors_ = log_.droppedErrorLines();
    }
  }

 private:
  bool Expected(const std::string& line) const {
    for (const std::string& fragment : expected_) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    for (const Unwired& u : unwired_) {
      if (line.starts_with(u.start) && line.ends_with(u.end)) return true;
    }
    return false;
  }

  struct Unwired {
    std::string start;
    std::string end;
  };

  tritile::platform::MemoryDebugLog& log_;
  std::vector<std::string> expected_;
  std::vector<Unwired> unwired_;
  std::size_t checked_ = 0;
  std::size_t droppedErrors_ = 0;
};

}  // namespace tests
