#pragma once

#include <array>
#include <cstdint>

namespace tritile {

// Which main levels carry jigsaw pieces. The shipped list is empty, which
// switches the puzzles off: every level is an ordinary level.
struct PuzzleTuning {
  // In puzzle order; entry i is the level carrying piece i.
  static constexpr std::array<std::int32_t, 0> puzzleLevels = {};
  // Puzzles per puzzle stage; index 0 is "no stage".
  static constexpr std::array<std::int32_t, 13> levelsOfEachStage = {0,  6,  6,  16, 16, 16, 25,
                                                                     25, 25, 25, 25, 25, 25};
  static constexpr bool enabled = !puzzleLevels.empty();
};

}  // namespace tritile
