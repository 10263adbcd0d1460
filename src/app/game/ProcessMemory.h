#pragma once

#include <optional>
#include <string>

namespace tritile {

// A process's resident memory as the kernel counts it (VmRSS now, VmHWM
// its peak), in megabytes of 1,048,576 bytes.
struct ProcessMemory {
  double residentMb = 0;
  double peakMb = 0;

  // From a status file of /proc ("/proc/self/status", "/proc/<pid>/status");
  // nothing when it cannot be read or lacks the two lines.
  static std::optional<ProcessMemory> Read(const std::string& statusFile = "/proc/self/status");
};

}  // namespace tritile
