#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "home/MilestoneReward.h"
#include "home/UnlockTableIssue.h"

namespace tritile {

// What the level road unlocks, as written in data/unlocks/unlocks.txt (the
// format is described at the top of that file): the last level and the
// reward of each milestone, and the picture keys of the backgrounds and
// tile themes.
//
// Every list has an entry 0 meaning "none", so a milestone, background or
// theme id indexes it directly and "size - 1" is the highest id.
//
// Loading is all or nothing: a file with any problem leaves every list
// empty and reports each problem with its line, so a broken edit shows at
// once instead of shipping half a table.
class UnlockTable {
 public:
  static constexpr int milestoneCount = 61;
  static constexpr int backgroundCount = 35;
  static constexpr int themeCount = 15;
  // Backgrounds and themes below these are open from the first start.
  static constexpr int firstUnlockableBgID = 4;
  static constexpr int firstUnlockableThemeID = 4;
  static constexpr int formatVersion = 1;
  static constexpr const char* headerWord = "tritile-unlocks";

  std::vector<UnlockTableIssue> LoadFile(const std::filesystem::path& path);
  std::vector<UnlockTableIssue> Load(std::istream& in);

  bool empty() const { return milestoneLevel.empty(); }

  // Entry k is the last level of milestone k; entry 0 is 0.
  std::vector<std::int32_t> milestoneLevel;
  std::vector<MilestoneReward> milestoneRewards;
  std::vector<std::string> bgDatabase;
  // The milestone that unlocks each background; 0 for those open from the
  // start, whose unlock level is therefore 0.
  std::vector<std::int32_t> bgMilestoneID;
  std::vector<std::string> unlockThemeImagesDatabase;
  std::vector<std::int32_t> themeMilestoneID;
};

}  // namespace tritile
