/*
 * Loads the unlock tables once at Awake and answers questions from them by index: an id leads to a
 * milestone, and the milestone to the level that ends it. GetMilestone stores its answer in shared
 * fields, which IsMilestoneLastLevel then reads, so those two must be called in that order.
 * RefreshAllBgAndThemeLockStatus is the part that writes to the save, raising locked pictures to
 * status 2.
 */
#include "home/BgDB.h"

#include <nlohmann/json.hpp>

#include "engine/ContentFiles.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/UnlockTable.h"

namespace tritile {
namespace {

constexpr const char* unlockTableFile = "unlocks/unlocks.txt";

// Two lookups in a row: with milestoneLevel {0, 10, 25} and milestoneOf[4] = 2, id 4 gives 25. An
// id or milestone outside its table gives 0, which callers read as open from the start.
std::int32_t UnlockLevel(const std::vector<std::int32_t>& milestoneLevel,
                         const std::vector<std::int32_t>& milestoneOf, std::int32_t id) {
  if (id < 0 || id >= static_cast<std::int32_t>(milestoneOf.size())) return 0;
  const std::int32_t milestone = milestoneOf[static_cast<size_t>(id)];
  if (milestone < 0 || milestone >= static_cast<std::int32_t>(milestoneLevel.size())) return 0;
  return milestoneLevel[static_cast<size_t>(milestone)];
}

// 1 is a status the game never writes; an old save may still hold it, and
// it would keep the picture out of every level, so it is lifted with 0.
void UnlockIfLocked(SaveStore& save, const IntKey& key) {
  // A key that is absent reads as 0, so a picture with no saved status is unlocked too.
  const std::int32_t status = save.GetInt(key, 0);
  if (status == 0 || status == 1) save.SetInt(key, 2);
}

}  // namespace

void BgDB::Awake() {
  if (!ClaimInstance()) return;
  const std::filesystem::path path = unlockTablePath.empty()
                                         ? engine::ContentFiles::Path(unlockTableFile)
                                         : std::filesystem::path(unlockTablePath);
  UnlockTable table;
  const std::vector<UnlockTableIssue> issues = table.LoadFile(path);
  for (const UnlockTableIssue& issue : issues) {
    // An issue without a line number is logged with the path alone.
    const std::string line = issue.line > 0 ? ":" + std::to_string(issue.line) : "";
    world().Log("[Error] " + path.string() + line + ": " + issue.message);
  }
  milestoneLevel = std::move(table.milestoneLevel);
  milestoneRewards = std::move(table.milestoneRewards);
  bgDatabase = std::move(table.bgDatabase);
  bgMilestoneID = std::move(table.bgMilestoneID);
  unlockThemeImagesDatabase = std::move(table.unlockThemeImagesDatabase);
  themeMilestoneID = std::move(table.themeMilestoneID);
}

// With milestoneLevel {0, 10, 25}, level 10 stays in milestone 1 (local 10 of 10) and level 11
// starts milestone 2 (local 1 of 15). Level 30 also lands in milestone 2, with local 30, so the
// local number can exceed the total.
void BgDB::GetMilestone(std::int32_t levelID) {
  const int last = static_cast<int>(milestoneLevel.size()) - 1;
  if (last < 1) return;
  // Any level past the second-last milestone belongs to the last one, so a
  // level beyond the road still gets the final coin reward.
  int k = 1;
  while (k < last && levelID > milestoneLevel[static_cast<size_t>(k)]) ++k;
  // Uses the same index as milestoneLevel, so both tables must keep the same length.
  const MilestoneReward& reward = milestoneRewards[static_cast<size_t>(k)];
  milestoneID = k;
  milestoneUnlockingID = reward.unlockingID;
  milestoneType = reward.type;
  milestoneTotalLevels =
      milestoneLevel[static_cast<size_t>(k)] - milestoneLevel[static_cast<size_t>(k - 1)];
  milestoneLocalLevelId = levelID - milestoneLevel[static_cast<size_t>(k - 1)];
}

bool BgDB::IsMilestoneLastLevel(std::int32_t levelID) const {
  if (milestoneID < 0 || milestoneID >= static_cast<std::int32_t>(milestoneLevel.size()))
    return false;
  return levelID == milestoneLevel[static_cast<size_t>(milestoneID)];
}

std::int32_t BgDB::GetBgUnlockLevel(std::int32_t bgID) const {
  return UnlockLevel(milestoneLevel, bgMilestoneID, bgID);
}

std::int32_t BgDB::GetThemeUnlockLevel(std::int32_t themeID) const {
  return UnlockLevel(milestoneLevel, themeMilestoneID, themeID);
}

// Each loop stops at the first id whose unlock level is not below currentLevel, so it relies on
// unlock levels not falling as ids rise. The comparison is strict: a picture of the milestone
// ending at level 20 is unlocked from level 21.
void BgDB::RefreshAllBgAndThemeLockStatus(std::int32_t currentLevel) {
  SaveStore* save = world().Get<SaveStore>();
  if (!save) return;
  const auto bgCount = static_cast<std::int32_t>(bgDatabase.size());
  for (std::int32_t id = UnlockTable::firstUnlockableBgID;
       id < bgCount && GetBgUnlockLevel(id) < currentLevel; ++id) {
    UnlockIfLocked(*save, keys::BgStatus(id));
  }
  const auto themeCount = static_cast<std::int32_t>(unlockThemeImagesDatabase.size());
  for (std::int32_t id = UnlockTable::firstUnlockableThemeID;
       id < themeCount && GetThemeUnlockLevel(id) < currentLevel; ++id) {
    UnlockIfLocked(*save, keys::ThemeStatus(id));
  }
}

void BgDB::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["loaded"] = loaded();
  fields["milestoneID"] = milestoneID;
  fields["milestoneUnlockingID"] = milestoneUnlockingID;
  fields["milestoneType"] = static_cast<std::int32_t>(milestoneType);
  fields["milestoneTotalLevels"] = milestoneTotalLevels;
  fields["milestoneLocalLevelId"] = milestoneLocalLevelId;
}

}  // namespace tritile
