#pragma once

#include <vector>

namespace leveldesigner {

// The parts of the table that are fixed by design rather than drawn from
// the seed: hand-drawn rows, the centre corrections of the levels that sit
// high or low, and the levels with one pair of same-kind layers.
class FixedLevelData {
 public:
  static constexpr int halfRowLevelCount = 716;
  // Levels 2 to 1598 may sit half a row low; these are the first of them.
  static constexpr int halfRowFirst = 2;
  static constexpr int halfRowLast = 1598;

  // The stored text of a hand-drawn level, or nullptr.
  static const char* HandDrawnRow(int level);
  static const std::vector<int>& HandDrawnLevels();
  // A correction other than 0 and +0.5; `fixed` says whether there is one.
  static float Correction(int level, bool& fixed);
  static const std::vector<int>& FirstHalfRowLevels();
  static const std::vector<int>& SameKindPairLevels();
  static bool HasSameKindPair(int level);
};

}  // namespace leveldesigner
