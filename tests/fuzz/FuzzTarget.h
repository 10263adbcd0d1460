#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tritile::fuzz {

// One entry point of the game that reads outside input. `run` takes any
// bytes; it must neither crash nor hang, and it calls Fail() when a rule
// that must hold for every input is broken. The seeds are where random
// inputs start from; the dictionary holds words the mutations splice in,
// so the inputs look like the format often enough to reach deep code.
struct FuzzTarget {
  std::string name;
  std::function<void(std::string_view input)> run;
  std::vector<std::string> seeds;
  std::vector<std::string> dictionary;
};

// Reports a broken rule and aborts, so the input is kept like a crash's.
[[noreturn]] void Fail(const std::string& what);

FuzzTarget DriverCommandsTarget();
FuzzTarget LevelLayoutTarget();
FuzzTarget LevelTableTarget();
FuzzTarget ThemesTarget();
FuzzTarget StringsTarget();
FuzzTarget UnlocksTarget();
FuzzTarget SaveFileTarget();

}  // namespace tritile::fuzz
