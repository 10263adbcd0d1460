#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/SharedInstance.h"
#include "home/MilestoneReward.h"
#include "home/MilestoneType.h"

namespace tritile {

// The unlock database: the one place that knows which milestone of the
// level road unlocks which background, tile theme or coin gift. It lives
// for the whole run (the first copy to wake keeps the job; a copy brought by
// a scene loaded later removes itself) and reads its tables at Awake from
// unlocks/unlocks.txt in the content folder.
//
// If that file is missing or broken, every problem goes to the debug log as
// "[Error] <file>:<line>: <message>" and the tables stay empty: nothing is
// ever unlocked by a made-up table, GetMilestone leaves its results as they
// were and the unlock levels read 0.
//
// The five result fields describe the most recent GetMilestone call,
// whoever made it; read them right after your own call.
class BgDB : public engine::SharedInstance<BgDB> {
 public:
  // Where the tables are read from; empty means unlocks/unlocks.txt in the
  // content folder. Set by a scene (or a test) before Awake.
  std::string unlockTablePath;

  // Entry k is the last level of milestone k (1-61); entry 0 is 0.
  std::vector<std::int32_t> milestoneLevel;
  // The reward of milestone k; entry 0 is unused.
  std::vector<MilestoneReward> milestoneRewards;
  // Picture keys by background and theme id; entry 0 is never shown.
  std::vector<std::string> bgDatabase;
  std::vector<std::int32_t> bgMilestoneID;
  std::vector<std::string> unlockThemeImagesDatabase;
  std::vector<std::int32_t> themeMilestoneID;

  std::int32_t milestoneID = 0;
  std::int32_t milestoneUnlockingID = 0;
  MilestoneType milestoneType = MilestoneType::theme;
  std::int32_t milestoneTotalLevels = 10;
  std::int32_t milestoneLocalLevelId = 0;

  // Whether the tables were read; false after a broken file.
  bool loaded() const { return !milestoneLevel.empty(); }

  void GetMilestone(std::int32_t levelID);
  // Against the milestone of the most recent GetMilestone.
  bool IsMilestoneLastLevel(std::int32_t levelID) const;
  // 0 for the backgrounds and themes open from the start, and for ids that
  // no milestone knows.
  std::int32_t GetBgUnlockLevel(std::int32_t bgID) const;
  std::int32_t GetThemeUnlockLevel(std::int32_t themeID) const;
  // Catch-up unlocking: every background and theme whose milestone ended
  // before currentLevel is unlocked, even if its popup was never seen; a
  // picture the player switched off in the album stays off.
  void RefreshAllBgAndThemeLockStatus(std::int32_t currentLevel);

  std::string TypeName() const override { return "BgDB"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
};

}  // namespace tritile
