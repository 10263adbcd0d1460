#pragma once

#include <chrono>
#include <string>

namespace tritile {

// The start-up figure of a window run, written to the log once the first
// frame has been presented in the window (nothing of a screenshot in it):
//   [Startup] first frame presented 74.2 ms after the program started
//   (monotonic 5123.456789 s), software renderer (no GPU device),
//   resident 31.0 MB, peak 33.2 MB
// The monotonic time lets whoever started the process measure from its
// own clock, exec and loading included.
class StartupReport {
 public:
  // When this program's static data was set up: as early as our code runs.
  static std::chrono::steady_clock::time_point ProgramStart();
  static std::string FirstFrameLine(const std::string& renderer, std::chrono::steady_clock::time_point presented);
};

}  // namespace tritile
