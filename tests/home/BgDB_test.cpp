/*
 * Checks how milestone levels, rewards and picture unlocks are read from a table and kept in step
 * with the save. GetMilestone(level) leaves its answer in the component's own fields, and
 * IsMilestoneLastLevel judges a level against that stored answer, so the lookup has to come first.
 * RefreshAllBgAndThemeLockStatus takes the unlock levels and writes picture states to the
 * SaveStore. The later tests cover a second component in the same world and tables that cannot be
 * used, where nothing may be unlocked.
 */
#include "home/BgDB.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

class BgDBTest : public testing::Test {
 protected:
  // The SaveStore is built over services.store, so a test can write through save() and count the
  // raw entries in services.store.
  BgDBTest() { world.Emplace<SaveStore>(services.store); }

  // The path is assigned while the BuildScope is still open, because the tests expect the table to
  // have been read, and loaded() to be settled, as soon as Make returns.
  BgDB& Make(const std::string& path = {}) {
    engine::World::BuildScope scope(world);
    BgDB& db = world.CreateObject("BgDB").AddComponent<BgDB>();
    db.unlockTablePath = path;
    return db;
  }
  SaveStore& save() { return *world.Get<SaveStore>(); }

  // Declaration order matters: errors and world are both built from services, so services must be
  // constructed before them and destroyed after them.
  platform::HeadlessServices services{7};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};
};

// id is the expected milestoneUnlockingID: a picture number for a theme or bg milestone, an amount
// of coins for a gold one.
struct Probe {
  std::int32_t milestone, id;
  MilestoneType type;
};

TEST_F(BgDBTest, TheFirstLevelsMeetTheChallengeAndTheFirstCoins) {
  BgDB& db = Make();
  ASSERT_TRUE(db.loaded());
  EXPECT_TRUE(services.log.lines().empty());

  db.GetMilestone(10);
  EXPECT_EQ(db.milestoneID, 1);
  EXPECT_EQ(db.milestoneType, MilestoneType::theme);
  EXPECT_EQ(db.milestoneUnlockingID, 4);
  EXPECT_EQ(db.milestoneLocalLevelId, 10);
  EXPECT_EQ(db.milestoneTotalLevels, 10);
  EXPECT_TRUE(db.IsMilestoneLastLevel(10));

  db.GetMilestone(11);
  EXPECT_EQ(db.milestoneID, 2);
  EXPECT_EQ(db.milestoneType, MilestoneType::gold);
  EXPECT_EQ(db.milestoneUnlockingID, 50);
  EXPECT_EQ(db.milestoneLocalLevelId, 1);
  // milestoneLevel[k] holds the last level of milestone k, so milestone 2 runs from 11 to
  // milestoneLevel[2], and subtracting the 10 levels before it gives its length.
  EXPECT_EQ(db.milestoneTotalLevels, db.milestoneLevel[2] - 10);
  EXPECT_FALSE(db.IsMilestoneLastLevel(11));
  EXPECT_FALSE(db.IsMilestoneLastLevel(10)) << "asks about milestone 2 now";
}

// The first and the last level of every milestone: which one it is, its
// reward, and where in it the level lies.
TEST_F(BgDBTest, EveryMilestoneIsFoundFromItsFirstAndLastLevel) {
  BgDB& db = Make();
  ASSERT_TRUE(db.loaded());
  // Only these milestones and those from 56 on have their rewards checked; for the others the loop
  // checks position alone.
  const std::vector<Probe> marks = {{1, 4, MilestoneType::theme},   {2, 50, MilestoneType::gold},
                                    {3, 4, MilestoneType::bg},      {7, 100, MilestoneType::gold},
                                    {17, 120, MilestoneType::gold}, {32, 150, MilestoneType::gold},
                                    {46, 13, MilestoneType::theme}, {50, 33, MilestoneType::bg},
                                    {51, 14, MilestoneType::theme}, {54, 35, MilestoneType::bg},
                                    {55, 15, MilestoneType::theme}};
  for (std::int32_t k = 1; k <= 61; ++k) {
    SCOPED_TRACE("milestone " + std::to_string(k));
    // A milestone starts one level after the previous one ends: for k = 2 that is
    // milestoneLevel[1] + 1 = 11. For k = 1 this reads entry 0, which stands for the end before
    // the first milestone.
    const std::int32_t first = db.milestoneLevel[static_cast<size_t>(k - 1)] + 1;
    const std::int32_t last = db.milestoneLevel[static_cast<size_t>(k)];
    db.GetMilestone(first);
    EXPECT_EQ(db.milestoneID, k);
    EXPECT_EQ(db.milestoneLocalLevelId, 1);
    EXPECT_EQ(db.milestoneTotalLevels, last - first + 1);
    // This also requires every milestone to span at least two levels, since a single level would
    // be both first and last.
    EXPECT_FALSE(db.IsMilestoneLastLevel(first));
    db.GetMilestone(last);
    EXPECT_EQ(db.milestoneID, k);
    EXPECT_EQ(db.milestoneLocalLevelId, db.milestoneTotalLevels);
    EXPECT_TRUE(db.IsMilestoneLastLevel(last));
    if (k >= 56) {
      EXPECT_EQ(db.milestoneType, MilestoneType::gold);
      EXPECT_EQ(db.milestoneUnlockingID, 200);
    }
    for (const Probe& mark : marks) {
      if (mark.milestone != k) continue;
      EXPECT_EQ(db.milestoneType, mark.type);
      EXPECT_EQ(db.milestoneUnlockingID, mark.id);
    }
  }
}

TEST_F(BgDBTest, ALevelBeyondTheRoadBelongsToTheLastMilestone) {
  BgDB& db = Make();
  const std::int32_t beyond = GlobalVariables::maxLevel + 40;
  db.GetMilestone(beyond);
  EXPECT_EQ(db.milestoneID, 61);
  EXPECT_EQ(db.milestoneType, MilestoneType::gold);
  EXPECT_EQ(db.milestoneUnlockingID, 200);
  // The local number keeps counting from the end of milestone 60, even past the real end of
  // milestone 61, so it is not capped at milestoneTotalLevels.
  EXPECT_EQ(db.milestoneLocalLevelId, beyond - db.milestoneLevel[60]);
  EXPECT_FALSE(db.IsMilestoneLastLevel(beyond));
}

TEST_F(BgDBTest, BeforeAnyLookupNoRealLevelIsTheLastOfItsMilestone) {
  BgDB& db = Make();
  EXPECT_EQ(db.milestoneID, 0);
  EXPECT_EQ(db.milestoneTotalLevels, 10);
  // The total is already 10 before any lookup, so level 10 in particular must not be mistaken for
  // the end of a milestone.
  for (std::int32_t level = 1; level <= GlobalVariables::maxLevel; ++level) {
    ASSERT_FALSE(db.IsMilestoneLastLevel(level)) << level;
  }
}

TEST_F(BgDBTest, UnlockLevelsAreTheLastLevelsOfTheGrantingMilestones) {
  BgDB& db = Make();
  // Background 4 comes with milestone 3 and each further one with the next
  // background milestone; theme 4 with milestone 1, theme 5 with 6.
  EXPECT_EQ(db.GetBgUnlockLevel(4), db.milestoneLevel[3]);
  EXPECT_EQ(db.GetBgUnlockLevel(7), db.milestoneLevel[8]);
  EXPECT_EQ(db.GetBgUnlockLevel(35), db.milestoneLevel[54]);
  EXPECT_EQ(db.GetThemeUnlockLevel(4), 10);
  EXPECT_EQ(db.GetThemeUnlockLevel(5), db.milestoneLevel[6]);
  EXPECT_EQ(db.GetThemeUnlockLevel(15), db.milestoneLevel[55]);
  // Comparing each id with the one before it proves that pictures are granted in rising order,
  // with no two sharing an unlock level.
  for (std::int32_t id = 5; id <= 35; ++id)
    EXPECT_GT(db.GetBgUnlockLevel(id), db.GetBgUnlockLevel(id - 1)) << id;
  for (std::int32_t id = 5; id <= 15; ++id) {
    EXPECT_GT(db.GetThemeUnlockLevel(id), db.GetThemeUnlockLevel(id - 1)) << id;
  }
  // Open from the start, or no such picture: nothing to wait for, and no
  // read outside the lists.
  for (const std::int32_t id : {1, 3, 0, -1, 36, 1000}) EXPECT_EQ(db.GetBgUnlockLevel(id), 0) << id;
  for (const std::int32_t id : {1, 3, 0, -1, 16, 1000})
    EXPECT_EQ(db.GetThemeUnlockLevel(id), 0) << id;
}

TEST_F(BgDBTest, CatchUpUnlocksWhatEndedBeforeTheLevelAndKeepsSwitchedOffPictures) {
  BgDB& db = Make();
  // The level that completes background 9's milestone is being played.
  const std::int32_t level = db.GetBgUnlockLevel(9);
  // State 2 is unlocked and 3 is switched off by the player. The saved values cover 0, 1 and 3, so
  // the catch-up must raise the first two and leave the last alone.
  save().SetInt(keys::BgStatus(4), 3);
  save().SetInt(keys::BgStatus(5), 1);
  save().SetInt(keys::BgStatus(6), 0);
  save().SetInt(keys::BgStatus(9), 0);
  // Bg7Status and Bg8Status missing; Bg1Status is left to the first start.
  db.RefreshAllBgAndThemeLockStatus(level);

  EXPECT_EQ(save().GetInt(keys::BgStatus(4)), 3) << "switched off in the album stays off";
  EXPECT_EQ(save().GetInt(keys::BgStatus(5)), 2);
  EXPECT_EQ(save().GetInt(keys::BgStatus(6)), 2);
  EXPECT_EQ(save().GetInt(keys::BgStatus(7)), 2);
  EXPECT_EQ(save().GetInt(keys::BgStatus(8)), 2);
  EXPECT_EQ(save().GetInt(keys::BgStatus(9)), 0) << "its milestone is not over yet";
  EXPECT_FALSE(save().HasKey(keys::BgStatus(10)));
  EXPECT_FALSE(save().HasKey(keys::BgStatus(1)));
  for (std::int32_t id = 4; id <= 15; ++id) {
    // The comparison is strict: theme 4 has unlock level 10, so it is not due while level 10 is
    // being played but is due from 11.
    const bool due = db.GetThemeUnlockLevel(id) < level;
    EXPECT_EQ(save().HasKey(keys::ThemeStatus(id)), due) << id;
    if (due) {
      EXPECT_EQ(save().GetInt(keys::ThemeStatus(id)), 2) << id;
    }
  }
}

// The level generator catches up on levels 21, 31, 41, ...: on a fresh
// save each of them unlocks exactly the pictures whose milestone is over.
TEST_F(BgDBTest, CatchUpOnEveryCallingLevelUnlocksExactlyWhatIsDue) {
  BgDB& db = Make();
  for (std::int32_t level = 21; level <= GlobalVariables::maxLevel; level += 10) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Without clearing, states from an earlier round would hide a picture that this call failed to
    // unlock.
    save().DeleteAll();
    db.RefreshAllBgAndThemeLockStatus(level);
    for (std::int32_t id = 4; id <= 35; ++id) {
      const IntKey key = keys::BgStatus(id);
      // The default of -1 tells a missing key from a stored 0. Background 4 ends its wait at level
      // 30, so it reads -1 for level 21 and 2 for level 31.
      EXPECT_EQ(save().GetInt(key, -1), db.GetBgUnlockLevel(id) < level ? 2 : -1) << key.Name();
    }
    for (std::int32_t id = 4; id <= 15; ++id) {
      const IntKey key = keys::ThemeStatus(id);
      EXPECT_EQ(save().GetInt(key, -1), db.GetThemeUnlockLevel(id) < level ? 2 : -1) << key.Name();
    }
  }
}

TEST_F(BgDBTest, CatchUpPastTheEndUnlocksEverythingAndNothingMore) {
  BgDB& db = Make();
  // One past maxLevel is needed because a milestone counts as over only when its last level lies
  // below the given one.
  db.RefreshAllBgAndThemeLockStatus(GlobalVariables::maxLevel + 1);
  for (std::int32_t id = 4; id <= 35; ++id)
    EXPECT_EQ(save().GetInt(keys::BgStatus(id)), 2) << id;
  for (std::int32_t id = 4; id <= 15; ++id)
    EXPECT_EQ(save().GetInt(keys::ThemeStatus(id)), 2) << id;
  EXPECT_FALSE(save().HasKey(keys::BgStatus(36)));
  EXPECT_FALSE(save().HasKey(keys::ThemeStatus(16)));
  // Backgrounds 4 to 35 make 32 entries and themes 4 to 15 make 12; an exact total shows that no
  // other key was written.
  EXPECT_EQ(services.store.Entries().size(), 32u + 12u);
}

TEST_F(BgDBTest, ALaterCopyRemovesItselfAndTheFirstKeepsItsResults) {
  BgDB& first = Make();
  first.GetMilestone(30);
  engine::Handle<BgDB> firstHandle(first);
  // A table that does not exist would log an error if it were read, so the empty log below proves
  // the copy never tried.
  Make("/nonexistent/never-read.txt");
  world.Step(1.0f / 60);
  EXPECT_TRUE(firstHandle);
  EXPECT_EQ(BgDB::instance(world), &first);
  EXPECT_EQ(world.FindAll("BgDB").size(), 1u);
  EXPECT_EQ(first.milestoneID, 3);
  EXPECT_TRUE(services.log.lines().empty()) << "the copy never reads its table";
}

// logLine carries a line number only when the file could be opened; a missing file has no line to
// point at.
struct BrokenFile {
  const char* name;
  const char* text;     // nullptr: the file does not exist
  const char* logLine;  // after "[Error] <path>"
};

class BrokenUnlockFile : public BgDBTest, public testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenUnlockFile, IsLoggedWithItsLineAndUnlocksNothing) {
  const BrokenFile& c = GetParam();
  const tests::TempFolder folder;
  const std::string path = folder.File(std::string("unlocks-") + c.name + ".txt");
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before Make reads it.
  if (c.text) std::ofstream(path) << c.text;

  // The expected error is announced before Make, because building the component is what logs it.
  errors.Expect("[Error] " + path);
  BgDB& db = Make(path);
  ASSERT_FALSE(services.log.lines().empty());
  EXPECT_EQ(services.log.lines()[0], "[Error] " + path + c.logLine);
  EXPECT_FALSE(db.loaded());

  db.GetMilestone(30);
  EXPECT_EQ(db.milestoneID, 0);
  EXPECT_EQ(db.milestoneTotalLevels, 10);
  EXPECT_FALSE(db.IsMilestoneLastLevel(0));
  EXPECT_EQ(db.GetBgUnlockLevel(4), 0);
  // The stub's row for theme 4 ends at level 10, far below maxLevel. An empty store therefore
  // shows that rows read before the failure are dropped too, not just the rest of the table.
  db.RefreshAllBgAndThemeLockStatus(GlobalVariables::maxLevel);
  EXPECT_TRUE(services.store.Entries().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenUnlockFile,
    testing::Values(BrokenFile{"missing", nullptr, ": missing"},
                    BrokenFile{
                        "old", "tritile-unlocks 0\nend\n",
                        ":1: unknown header \"tritile-unlocks 0\", expected \"tritile-unlocks 1\""},
                    BrokenFile{"stub", "tritile-unlocks 1\n# nothing yet\nmilestone 1 10 theme 4\n",
                               ":3: the table stops here without its end line"}),
    [](const testing::TestParamInfo<BrokenFile>& suite) { return std::string(suite.param.name); });

}  // namespace
}  // namespace tritile
