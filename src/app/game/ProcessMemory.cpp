/*
 * Scans a status file for two sizes in kilobytes and returns them in megabytes, or nothing unless
 * both turned up.
 */
#include "app/game/ProcessMemory.h"

#include <fstream>
#include <sstream>

namespace tritile {

std::optional<ProcessMemory> ProcessMemory::Read(const std::string& statusFile) {
  std::ifstream in(statusFile);
  std::optional<double> resident;
  std::optional<double> peak;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    double kilobytes = 0;
    // Lines whose second field is not a number are passed over; "VmRSS: 31744 kB" gives 31.0.
    if (!(fields >> name >> kilobytes)) continue;
    if (name == "VmRSS:") resident = kilobytes / 1024.0;
    if (name == "VmHWM:") peak = kilobytes / 1024.0;
  }
  if (!resident || !peak) return std::nullopt;
  return ProcessMemory{*resident, *peak};
}

}  // namespace tritile
