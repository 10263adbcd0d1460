#pragma once

#include <string>
#include <string_view>

namespace tritile {

// The sentences built around a number at run time: how many levels to the
// next reward, how much of a lost level was cleared, which gift day. Their
// word order differs by language, so each language has its own format;
// these are known for English and rows 2 to 9, and every other row (the
// Simplified Chinese one included) reads in English.
class DynamicSentences {
 public:
  // "Complete 5 levels to get rewards!"
  static std::string ProgressPopupDescription(int langIndex, int levelCount);
  // "YOU'VE CLEARED <color=#FF552D>40%!</color>" for a bomb ("explode"),
  // with " RECALL 3 TILES AND SHUFFLE ALL" after it for any other loss.
  static std::string GameLoseDescription(int langIndex, int percent, std::string_view loseType);
  // "Day 3"
  static std::string DailyRewardDays(int langIndex, int day);
};

}  // namespace tritile
