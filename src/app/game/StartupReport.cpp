/*
 * Builds the log line on how long the program took to its first frame. A time point taken while
 * static data is set up is subtracted from the one the caller passes in, so both must come from
 * the steady clock.
 */
#include "app/game/StartupReport.h"

#include <fmt/format.h>

#include "app/game/ProcessMemory.h"

namespace tritile {

namespace {

// Set during static initialisation, so it is taken before main begins.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

}  // namespace

std::chrono::steady_clock::time_point StartupReport::ProgramStart() { return kProgramStart; }

std::string StartupReport::FirstFrameLine(const std::string& renderer, std::chrono::steady_clock::time_point presented) {
  using Seconds = std::chrono::duration<double>;
  const double sinceStart = std::chrono::duration<double, std::milli>(presented - kProgramStart).count();
  const double monotonic = std::chrono::duration_cast<Seconds>(presented.time_since_epoch()).count();
  std::string line = fmt::format("[Startup] first frame presented {:.1f} ms after the program started (monotonic {:.6f} s), {}",
                                 sinceStart, monotonic, renderer);
  // Without readable memory figures the line simply ends after the renderer.
  if (auto memory = ProcessMemory::Read()) {
    line += fmt::format(", resident {:.1f} MB, peak {:.1f} MB", memory->residentMb, memory->peakMb);
  }
  return line;
}

}  // namespace tritile
