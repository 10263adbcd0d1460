// Saves that are only partly usable: some rows unreadable, a file that may
// be read but not written, a text too long to keep.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/sqlite/SaveFileHelpers.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

using tritile::platform::SqliteStore;

class SaveSalvageTest : public testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return directory.path() / "save.db"; }

  void WriteProgress() {
    auto store = SqliteStore::Open(SaveFile()).store;
    store->SetInt("HighestLevel", 50);
    store->SetInt("Coins", 1234);
    store->SetString("SFX", "off");
  }

  std::filesystem::path TheOnlyCopyAside() const {
    std::filesystem::path kept;
    int copies = 0;
    for (const auto& file : tests::FilesStartingWith(directory.path(), "save.db.unreadable-")) {
      if (file.string().ends_with("-wal") || file.string().ends_with("-shm")) continue;
      kept = file;
      ++copies;
    }
    EXPECT_EQ(copies, 1);
    return kept;
  }

  tests::TempFolder directory;
};

TEST_F(SaveSalvageTest, UnreadableRowsAloneAreDroppedAndTheFileAsFoundIsKeptAside) {
  WriteProgress();
  {
    tests::RawDatabase raw(SaveFile());
    // Two names that are not texts. (An integer beyond 32 bits is no longer
    // one of them: the store keeps 64 bits.)
    ASSERT_EQ(raw.Execute("INSERT INTO entries VALUES (x'01', 0, 9999999999)"), SQLITE_OK);
    ASSERT_EQ(raw.Execute("INSERT INTO entries VALUES (x'00ff', 1, 'blob name')"), SQLITE_OK);
    // A value of neither kind, from a program that switched the table's
    // checks off: one more unreadable row, not a reason to drop the file.
    ASSERT_EQ(raw.Execute("PRAGMA ignore_check_constraints = ON"), SQLITE_OK);
    ASSERT_EQ(raw.Execute("INSERT INTO entries VALUES ('Mixed', 1, 1.5)"), SQLITE_OK);
  }

  auto opened = SqliteStore::Open(SaveFile());

  EXPECT_EQ(opened.store->File(), SaveFile());
  EXPECT_EQ(opened.store->FindInt("HighestLevel"), 50);
  EXPECT_EQ(opened.store->FindInt("Coins"), 1234);
  EXPECT_EQ(opened.store->FindString("SFX"), "off");
  EXPECT_EQ(opened.store->Entries().size(), 3u);
  const std::filesystem::path kept = TheOnlyCopyAside();
  ASSERT_TRUE(opened.message);
  EXPECT_NE(opened.message->find("3 saved entries"), std::string::npos) << *opened.message;
  EXPECT_NE(opened.message->find(kept.string()), std::string::npos) << *opened.message;

  opened.store->SetInt("Coins", 2000);
  opened.store.reset();
  EXPECT_EQ(tests::RawDatabase(kept).QueryText("SELECT value FROM entries WHERE name = x'01'"),
            "9999999999");
  auto reopened = SqliteStore::Open(SaveFile());
  EXPECT_FALSE(reopened.message) << "the bad rows are gone from the live file";
  EXPECT_EQ(reopened.store->FindInt("Coins"), 2000);
}

// Permissions do not stop root, so the opening runs in a child that has
// given up root (a death test forks; the child's exit code is the verdict).
TEST_F(SaveSalvageTest, ASaveInAFolderThatCannotBeWrittenIsPlayedFromAndSaysSo) {
  WriteProgress();
  ASSERT_EQ(chmod(SaveFile().c_str(), 0644), 0);
  ASSERT_EQ(chmod(directory.path().c_str(), 0555), 0);
  const std::string before = tests::ReadBytes(SaveFile());
  GTEST_FLAG_SET(death_test_style, "threadsafe");

  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(10);
        auto opened = SqliteStore::Open(SaveFile());
        if (opened.store->FindInt("HighestLevel") != 50) std::_Exit(11);
        if (!opened.message || opened.message->find("will not be saved") == std::string::npos ||
            opened.message->find("can only be read") == std::string::npos) {
          std::_Exit(12);
        }
        opened.store->SetInt("HighestLevel", 60);
        opened.store->Commit();
        if (opened.store->CommitFailure()) std::_Exit(13);
        if (opened.store->FindInt("HighestLevel") != 60) std::_Exit(14);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");

  chmod(directory.path().c_str(), 0700);
  EXPECT_EQ(tests::ReadBytes(SaveFile()), before);
  EXPECT_TRUE(tests::FilesStartingWith(directory.path(), "save.db.unreadable").empty());
}

TEST_F(SaveSalvageTest, ATextTooLongToKeepLastsTheSessionWithoutHoldingUpOtherWrites) {
  auto store = SqliteStore::Open(SaveFile()).store;
  const std::string huge(SqliteStore::kLongestText + 1, 'x');
  store->SetString("Note", huge);
  store->SetInt("Coins", 5);
  store->Commit();
  EXPECT_FALSE(store->CommitFailure());
  EXPECT_FALSE(store->HasUncommittedWrites());
  EXPECT_EQ(store->FindString("Note"), huge);

  store->SetString("Longest", std::string(SqliteStore::kLongestText, 'y'));
  store.reset();
  auto reopened = SqliteStore::Open(SaveFile()).store;
  EXPECT_EQ(reopened->FindInt("Coins"), 5);
  EXPECT_FALSE(reopened->HasKey("Note"));
  EXPECT_EQ(reopened->FindString("Longest")->size(), SqliteStore::kLongestText);
}

}  // namespace
