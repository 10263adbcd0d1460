#include "app/driver/UnlockSnapshot.h"

#include "foundation/SaveKeys.h"
#include "home/UnlockTable.h"

namespace tritile {

namespace {

// 2 is "unlocked and on", 3 "unlocked and switched off in the album"; 0 and
// the old 1 both keep the picture out of the game.
bool Unlocked(std::int32_t status) { return status == 2 || status == 3; }

bool UnlockedAt(const std::vector<std::int32_t>& statuses, int id) {
  return id > 0 && id < static_cast<int>(statuses.size()) && Unlocked(statuses[static_cast<std::size_t>(id)]);
}

// From `firstUnlockable` on: the pictures below it are open from the first
// start, whose statuses a save may not hold yet before the game has started.
std::vector<int> NewlyUnlocked(const std::vector<std::int32_t>& before, const std::vector<std::int32_t>& after,
                               int firstUnlockable) {
  std::vector<int> ids;
  for (auto id = static_cast<std::size_t>(firstUnlockable); id < before.size() && id < after.size(); ++id) {
    if (!Unlocked(before[id]) && Unlocked(after[id])) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

}  // namespace

UnlockSnapshot UnlockSnapshot::Take(const SaveStore& save) {
  UnlockSnapshot snapshot;
  snapshot.themes_.assign(UnlockTable::themeCount + 1, 0);
  for (int id = 1; id <= UnlockTable::themeCount; ++id) {
    snapshot.themes_[static_cast<std::size_t>(id)] = save.GetInt(keys::ThemeStatus(id), 0);
  }
  snapshot.backgrounds_.assign(UnlockTable::backgroundCount + 1, 0);
  for (int id = 1; id <= UnlockTable::backgroundCount; ++id) {
    snapshot.backgrounds_[static_cast<std::size_t>(id)] = save.GetInt(keys::BgStatus(id), 0);
  }
  snapshot.coins_ = save.GetInt(keys::Coins);
  return snapshot;
}

std::vector<int> UnlockSnapshot::ThemesUnlockedBy(const UnlockSnapshot& later) const {
  return NewlyUnlocked(themes_, later.themes_, UnlockTable::firstUnlockableThemeID);
}

std::vector<int> UnlockSnapshot::BackgroundsUnlockedBy(const UnlockSnapshot& later) const {
  return NewlyUnlocked(backgrounds_, later.backgrounds_, UnlockTable::firstUnlockableBgID);
}

bool UnlockSnapshot::ThemeUnlocked(int id) const { return UnlockedAt(themes_, id); }
bool UnlockSnapshot::BackgroundUnlocked(int id) const { return UnlockedAt(backgrounds_, id); }

}  // namespace tritile
