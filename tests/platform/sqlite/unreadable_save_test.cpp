/*
 * Checks what happens when the save file cannot be used as it is: it is moved aside unchanged, a
 * new save starts in its place, and the player is told where the old one went. A table of cases
 * builds each kind of bad file, and one parameterised test opens it, compares the copy byte for
 * byte and then uses the new save. A separate test covers the naming of copies made in the same
 * second.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/sqlite/SaveFileHelpers.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/TempFolder.h"
#include "platform/sqlite/UnreadableSaveFile.h"

namespace {

using tritile::platform::SqliteStore;

// Ways a save file turns out not to be ours; each writes such a file.
struct UnreadableCase {
  const char* what;
  std::function<void(const std::filesystem::path&)> make;
  // The entries of a damaged save of ours that the new save starts with.
  std::size_t entriesKept = 0;
};

// GoogleTest finds this by its name and prints the case's description instead of the raw bytes of
// the struct.
void PrintTo(const UnreadableCase& unreadable, std::ostream* out) {
  *out << unreadable.what;
}

// Two thousand entries spread the save over many pages, so that damage can hit part of it. The
// store is destroyed on return, which leaves the file free for the cases to alter.
void WriteRealSave(const std::filesystem::path& file) {
  auto store = SqliteStore::Open(file).store;
  for (int level = 1; level <= 2000; ++level) {
    store->SetInt("Level" + std::to_string(level) + "Stars", level % 4);
  }
  store->Commit();
}

const UnreadableCase kUnreadableCases[] = {
    {"garbage bytes",
     [](const std::filesystem::path& file) {
       tests::WriteBytes(file, std::string(5000, '\x5a') + "not a database");
     }},
    {"another program's database",
     [](const std::filesystem::path& file) {
       // This is a sound SQLite file, so it can be told from a save only by its contents.
       tests::RawDatabase raw(file);
       raw.Execute(
           "CREATE TABLE players (id INTEGER, name TEXT); INSERT INTO players VALUES (1, 'a')");
     }},
    {"a save of an unknown format version",
     [](const std::filesystem::path& file) {
       WriteRealSave(file);
       // The temporary connection closes at the end of the statement, before the test reads the
       // file's bytes.
       tests::RawDatabase(file).Execute("PRAGMA user_version = 9");
     }},
    {"a truncated save",
     [](const std::filesystem::path& file) {
       WriteRealSave(file);
       {
         // Fold the log into the main file so the cut goes through real pages.
         tests::RawDatabase raw(file);
         raw.Execute("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE");
       }
       const std::string bytes = tests::ReadBytes(file);
       // Half of a whole number of pages plus 100 bytes is not on a page boundary, so the last
       // page is cut as well.
       tests::WriteBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
     }},
    {"a save with a damaged page list",
     [](const std::filesystem::path& file) {
       WriteRealSave(file);
       {
         tests::RawDatabase raw(file);
         // The header is edited directly below, so the main file has to be complete without a log
         // beside it.
         raw.Execute("PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode = DELETE");
       }
       // The header's count of free pages (bytes 36 to 39) no longer matches:
       // the check fails, but every entry can still be read.
       std::string bytes = tests::ReadBytes(file);
       // SQLite stores the count with its highest byte first, so this is the lowest of the four.
       bytes[39] = 7;
       tests::WriteBytes(file, bytes);
     },
     2000},
};

class UnreadableSaveTest : public testing::TestWithParam<UnreadableCase> {
 protected:
  std::filesystem::path SaveFile() const { return directory.path() / "save.db"; }
  tests::TempFolder directory;
};

TEST_P(UnreadableSaveTest, IsMovedAsideUntouchedAndANewSaveStarts) {
  GetParam().make(SaveFile());
  // SQLite finds a log by the name of its database. Left behind, this one would lie beside the new
  // save, so it has to move along with the old file.
  tests::WriteBytes(directory.path() / "save.db-wal", "a log that belongs to it");
  const std::string original = tests::ReadBytes(SaveFile());

  auto opened = SqliteStore::Open(SaveFile());

  std::filesystem::path kept;
  for (const auto& file : tests::FilesStartingWith(directory.path(), "save.db.unreadable-")) {
    // The copies of the log and of the shared-memory file start with the same prefix and must not
    // be taken for the save.
    if (!file.string().ends_with("-wal") && !file.string().ends_with("-shm")) kept = file;
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(tests::ReadBytes(kept), original);
  EXPECT_EQ(tests::ReadBytes(kept.string() + "-wal"), "a log that belongs to it");
  ASSERT_TRUE(opened.message);
  EXPECT_NE(opened.message->find(kept.string()), std::string::npos) << *opened.message;

  ASSERT_TRUE(opened.store);
  EXPECT_EQ(opened.store->File(), SaveFile());
  const auto entries = opened.store->Entries();
  EXPECT_EQ(entries.size(), GetParam().entriesKept);
  for (const auto& entry : entries) {
    // Only what was saved comes back: "Level<n>Stars" held n % 4.
    const int level = std::stoi(entry.key.substr(5));
    EXPECT_EQ(entry.value, engine::StoredValue(std::int64_t{level % 4})) << entry.key;
  }
  if (GetParam().entriesKept > 0) {
    EXPECT_NE(opened.message->find("could still be read"), std::string::npos) << *opened.message;
  }
  opened.store->SetInt("Coins", 100);
  opened.store.reset();
  auto reopened = SqliteStore::Open(SaveFile());
  // The replacement opens without a message, so the trouble is reported once and not at every
  // start.
  EXPECT_FALSE(reopened.message);
  EXPECT_EQ(reopened.store->FindInt("Coins"), 100);
  // Coins is the one addition: 2001 entries for the damaged page list, 1 for the cases that kept
  // nothing.
  EXPECT_EQ(reopened.store->Entries().size(), entries.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSaveTest, testing::ValuesIn(kUnreadableCases),
                         [](const auto& testInfo) {
                           std::string name;
                           for (const char* c = testInfo.param.what; *c; ++c) {
                             // GoogleTest does not accept spaces or punctuation in test names, so
                             // "a truncated save" becomes "atruncatedsave".
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

TEST(UnreadableSaveFileTest, EarlierCopiesAreNeverOverwritten) {
  tests::TempFolder directory;
  const auto file = directory.path() / "save.db";
  const char* previousTz = std::getenv("TZ");
  const std::string savedTz = previousTz ? previousTz : "";
  // The expected names spell the time in UTC, so the zone is fixed for the moves; tzset makes the
  // C library take up the change.
  setenv("TZ", "UTC", 1);
  tzset();
  const std::time_t noonOnTheTwentyThird = 1798027262;  // 2026-12-23 12:01:02 UTC

  std::vector<std::string> names;
  for (const char* bytes : {"first", "second", "third"}) {
    // Each move takes the file away, so it is written anew with different bytes that tell the
    // copies apart.
    tests::WriteBytes(file, bytes);
    // The same second is passed three times, so the plain name is free only once and the later
    // copies need -2 and -3.
    names.push_back(tritile::platform::MoveUnreadableSaveAside(file, noonOnTheTwentyThird).filename());
  }

  // The whole process shares the zone, so it is put back for later tests; a variable that was
  // unset is removed, not set to an empty text.
  if (previousTz) {
    setenv("TZ", savedTz.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_EQ(names, (std::vector<std::string>{"save.db.unreadable-20261223-120102",
                                             "save.db.unreadable-20261223-120102-2",
                                             "save.db.unreadable-20261223-120102-3"}));
  EXPECT_EQ(tests::ReadBytes(directory.path() / names[0]), "first");
  EXPECT_EQ(tests::ReadBytes(directory.path() / names[2]), "third");
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
