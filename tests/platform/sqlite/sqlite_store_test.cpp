/*
 * Checks what the SQLite store writes to its file and what it reads back. Most tests write through
 * one store, destroy it and open a second on the same path, so the values must have passed through
 * the file. Others open a raw SQLite connection beside the store, to look at the rows directly, to
 * add some, or to hold a lock that makes the store's commit or opening fail.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/sqlite/SaveFileHelpers.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

using tritile::platform::SqliteStore;

class SqliteStoreTest : public testing::Test {
 protected:
  std::filesystem::path SaveFile() const { return directory.path() / "save.db"; }

  // Opens the save and expects no message, since a message means something went wrong on opening.
  // The message is dereferenced only when the check fails, which is when there is one.
  std::unique_ptr<SqliteStore> OpenCleanly() {
    auto opened = SqliteStore::Open(SaveFile());
    EXPECT_FALSE(opened.message) << *opened.message;
    return std::move(opened.store);
  }

  tests::TempFolder directory;
};

struct AwkwardText {
  const char* what;
  std::string text;
};

// Each text serves as a key and as a value, so both paths into the SQL are tried with quotes,
// placeholders and raw bytes.
const std::vector<AwkwardText> kAwkwardTexts = {
    {"single and double quotes", "it's \"quoted\" ''"},
    {"SQL words", "x'); DROP TABLE entries; --"},
    {"placeholders", "?1 ? :name @p $v"},
    {"newlines and tabs", "line one\nline two\r\n\tend"},
    {"non-ASCII", "\xe7\x8c\xab \xc3\xa9t\xc3\xa9 \xf0\x9f\x90\xb1 \xd0\xba\xd0\xbe\xd1\x82"},
    {"bytes that are not UTF-8", "\xff\xfe\x80 raw"},
    {"empty", ""},
    {"long", std::string(100000, 'z')},
};

TEST_F(SqliteStoreTest, AwkwardKeysAndTextsComeBackByteForByteAfterReopening) {
  {
    auto store = OpenCleanly();
    for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
      store->SetString(kAwkwardTexts[i].text, kAwkwardTexts[i].text);
      // The prefix keeps the integer keys apart from the text keys. Subtracting 3 makes the eight
      // values run from -3 to 4, so negative numbers and zero are included.
      store->SetInt("int:" + kAwkwardTexts[i].text, static_cast<std::int32_t>(i) - 3);
    }
    store->Commit();
  }
  auto store = OpenCleanly();
  for (std::size_t i = 0; i < kAwkwardTexts.size(); ++i) {
    SCOPED_TRACE(kAwkwardTexts[i].what);
    EXPECT_EQ(store->FindString(kAwkwardTexts[i].text), kAwkwardTexts[i].text);
    EXPECT_EQ(store->FindInt("int:" + kAwkwardTexts[i].text), static_cast<std::int32_t>(i) - 3);
  }
  // Eight texts give 16 entries, one text and one integer each; fewer would mean that two keys had
  // merged.
  EXPECT_EQ(store->Entries().size(), 2 * kAwkwardTexts.size());
}

// Times past January 2038 go to the file and come back whole; a file
// written when the store took 32-bit integers reads as it did.
TEST_F(SqliteStoreTest, SixtyFourBitIntegersSurviveReopeningAndOldRowsReadUnchanged) {
  {
    auto store = OpenCleanly();
    store->SetInt("userFirstOpenTimestamp", 4102444800);
    store->SetInt("levelStartTime", std::numeric_limits<std::int64_t>::max());
    store->Commit();
  }
  {
    tests::RawDatabase raw(directory.path() / "save.db");
    // Kind 0 marks an integer. The two values are the 32-bit limits, written past the store as an
    // older file would hold them.
    ASSERT_EQ(raw.Execute("INSERT INTO entries VALUES ('Coins', 0, -2147483648),"
                          " ('HighestLevel', 0, 2147483647)"),
              SQLITE_OK);
  }
  auto store = OpenCleanly();
  EXPECT_EQ(store->FindInt("userFirstOpenTimestamp"), 4102444800);
  EXPECT_EQ(store->FindInt("levelStartTime"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(store->FindInt("Coins"), -2147483648);
  EXPECT_EQ(store->FindInt("HighestLevel"), 2147483647);
}

TEST_F(SqliteStoreTest, KindReplacementAndDeleteAllSurviveReopeningInWriteOrder) {
  {
    auto store = OpenCleanly();
    store->SetInt("Coins", 100);
    store->SetInt("Curtain0", 1);
    store->SetString("Music", "on");
    store->Commit();
    // Within one frame: wipe, then write again; only the later writes remain.
    store->SetInt("Coins", 5);
    // The wipe has to cover the three committed entries and also the pending Coins = 5, while the
    // two writes after it survive. Applying the writes in another order would lose or revive
    // entries.
    store->DeleteAll();
    store->SetString("Curtain0", "off");
    store->SetInt("Level5Stars", 2);
    store->Commit();
  }
  auto store = OpenCleanly();
  EXPECT_FALSE(store->HasKey("Coins"));
  EXPECT_FALSE(store->HasKey("Music"));
  EXPECT_EQ(store->FindString("Curtain0"), "off");
  // Curtain0 was an integer before the wipe, so nothing of the old kind may show through.
  EXPECT_EQ(store->FindInt("Curtain0"), std::nullopt);
  EXPECT_EQ(store->FindInt("Level5Stars"), 2);
  EXPECT_EQ(store->Entries().size(), 2u);
}

TEST_F(SqliteStoreTest, WritesReachTheFileOnlyAtCommitAndTheLastOnesAtClosing) {
  auto store = OpenCleanly();
  store->SetInt("Coins", 40);
  tests::RawDatabase raw(SaveFile());
  // The write is still held by the store. QueryText gives "" when a query fails, so "0" also shows
  // that the table already exists.
  EXPECT_EQ(raw.QueryText("SELECT count(*) FROM entries"), "0");
  store->Commit();
  EXPECT_EQ(raw.QueryText("SELECT value FROM entries WHERE name = 'Coins'"), "40");

  store->SetInt("Coins", 41);
  // Destroying the store writes what is pending, without a call to Commit.
  store.reset();
  EXPECT_EQ(raw.QueryText("SELECT value FROM entries WHERE name = 'Coins'"), "41");
}

TEST_F(SqliteStoreTest, FileIsInWalModeWithAKindColumnAndASchemaVersion) {
  {
    auto store = OpenCleanly();
    store->SetInt("Coins", 1);
    store->SetString("SFX", "on");
  }
  tests::RawDatabase raw(SaveFile());
  EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(raw.QueryText("PRAGMA user_version"), std::to_string(SqliteStore::kSchemaVersion));
  // The inner query sorts the rows before they are joined into one text. Kind is 0 for an integer
  // and 1 for a text.
  EXPECT_EQ(raw.QueryText("SELECT group_concat(name || '=' || kind, ',') FROM "
                          "(SELECT name, kind FROM entries ORDER BY name)"),
            "Coins=0,SFX=1");
}

TEST_F(SqliteStoreTest, FailedCommitKeepsItsWritesForTheNextCommit) {
  auto store = OpenCleanly();
  store->SetInt("Coins", 100);
  store->Commit();

  tests::RawDatabase other(SaveFile());
  // This takes SQLite's single write lock, so the store's commit cannot begin its own write until
  // the other connection ends its transaction.
  ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  store->SetInt("Coins", 250);
  store->Commit();
  EXPECT_TRUE(store->CommitFailure());
  EXPECT_TRUE(store->HasUncommittedWrites());
  // The session goes on with the new value although the file still holds 100.
  EXPECT_EQ(store->FindInt("Coins"), 250);

  ASSERT_EQ(other.Execute("COMMIT"), SQLITE_OK);
  // No value is set again here: the 250 kept from the failed commit is what gets written.
  store->Commit();
  EXPECT_FALSE(store->CommitFailure());
  EXPECT_FALSE(store->HasUncommittedWrites());
  store.reset();
  EXPECT_EQ(OpenCleanly()->FindInt("Coins"), 250);
}

TEST_F(SqliteStoreTest, OpenInDirectoryCreatesTheFolderAndTheSaveFile) {
  const auto folder = directory.path() / "nested" / "data";
  auto opened = SqliteStore::OpenInDirectory(folder);
  EXPECT_FALSE(opened.message);
  opened.store->SetInt("Coins", 3);
  opened.store->Commit();
  EXPECT_EQ(opened.store->File(), folder / "save.db");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "save.db"));
}

TEST_F(SqliteStoreTest, ALockedSaveIsLeftAloneAndTheSessionRunsInMemory) {
  {
    auto store = OpenCleanly();
    store->SetInt("Coins", 77);
  }
  {
    tests::RawDatabase other(SaveFile());
    // In WAL mode an exclusive transaction alone still lets others read. The exclusive locking
    // mode shuts them out completely, so the store cannot even load the save.
    ASSERT_EQ(other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;"), SQLITE_OK);

    auto opened = SqliteStore::Open(SaveFile());
    ASSERT_TRUE(opened.message);
    EXPECT_NE(opened.message->find("will not be saved"), std::string::npos) << *opened.message;
    // An empty path is how a store that lives only in memory shows itself.
    EXPECT_TRUE(opened.store->File().empty());
    opened.store->SetInt("Coins", 1);
    opened.store->Commit();
    EXPECT_EQ(opened.store->FindInt("Coins"), 1);
    EXPECT_TRUE(tests::FilesStartingWith(directory.path(), "save.db.unreadable").empty());
  }
  // The other connection is closed by now. Finding 77 and not 1 proves that the in-memory session
  // left the file alone.
  EXPECT_EQ(OpenCleanly()->FindInt("Coins"), 77);
}

}  // namespace
