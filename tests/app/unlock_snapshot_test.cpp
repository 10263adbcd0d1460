#include <gtest/gtest.h>

#include <vector>

#include "app/driver/UnlockSnapshot.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/MemoryStore.h"

namespace tritile {
namespace {

// What counts as unlocked between two readings of the save: a picture that
// could not be played before and can now, on or switched off. Toggling one
// in the album, or the pictures open from the first start getting their
// status written, unlock nothing.
TEST(UnlockSnapshotTest, OnlyLockedPicturesThatOpenedCount) {
  struct Change {
    int id;
    int before;  // -1: not in the save
    int after;
  };
  const std::vector<Change> changes = {
      {2, -1, 2},  // open from the first start, written late
      {4, 0, 2},   // unlocked and on
      {5, -1, 3},  // unlocked and at once switched off
      {6, 1, 2},   // an old save's stray 1 lifted
      {7, 2, 3},   // switched off in the album
      {8, 3, 2},   // and on again
      {9, 0, 0},   // still locked
      {10, 0, 1},  // still locked, in the old form
  };
  const std::vector<int> unlocked = {4, 5, 6};
  for (const bool themes : {true, false}) {
    SCOPED_TRACE(themes ? "themes" : "backgrounds");
    platform::MemoryStore memory;
    SaveStore save(memory);
    const auto key = [&](int id) { return themes ? keys::ThemeStatus(id) : keys::BgStatus(id); };
    for (const Change& c : changes) {
      if (c.before >= 0) save.SetInt(key(c.id), c.before);
    }
    save.SetInt(keys::Coins, 40);
    const UnlockSnapshot before = UnlockSnapshot::Take(save);
    for (const Change& c : changes) save.SetInt(key(c.id), c.after);
    save.SetInt(keys::Coins, 90);
    const UnlockSnapshot after = UnlockSnapshot::Take(save);

    EXPECT_EQ(themes ? before.ThemesUnlockedBy(after) : before.BackgroundsUnlockedBy(after), unlocked);
    // The other kind saw no change.
    EXPECT_TRUE((themes ? before.BackgroundsUnlockedBy(after) : before.ThemesUnlockedBy(after)).empty());
    for (const Change& c : changes) {
      const bool open = c.after == 2 || c.after == 3;
      EXPECT_EQ(themes ? after.ThemeUnlocked(c.id) : after.BackgroundUnlocked(c.id), open) << c.id;
    }
    EXPECT_EQ(after.coins() - before.coins(), 50);
  }
}

}  // namespace
}  // namespace tritile
