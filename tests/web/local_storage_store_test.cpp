/*
 * Runs LocalStorageStore against a fake page storage and checks what survives from one store
 * object to the next. A second store opened under the same name plays the next page load, so it
 * finds only what a commit has put into the storage. The EM_JS helpers reach behind the store to
 * count writes, plant broken items or make the storage refuse. They share one global fakeStorage,
 * which the fixture clears before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include <emscripten.h>

#include "platform/web/LocalStorageStore.h"

namespace tritile::platform {
namespace {

// The page's storage as tests/web/fake_local_storage.js keeps it.
EM_JS(int, Writes, (), { return fakeStorage.writes; });
// Stays in force until it is switched off or ClearStorage resets it.
EM_JS(void, RefuseWrites, (bool refuse), { fakeStorage.refuse = refuse; });
// Fills the map directly, so planting an item does not go through the store or wait for a commit.
EM_JS(void, SetItem, (const char* name, const char* text), {
  fakeStorage.items.set(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(bool, HasItem, (const char* name), { return fakeStorage.items.has(UTF8ToString(name)); });
// How many items begin with `prefix` and hold exactly `text`.
EM_JS(int, ItemsHolding, (const char* prefix, const char* text), {
  const [start, wanted] = [UTF8ToString(prefix), UTF8ToString(text)];
  return [...fakeStorage.items].filter(([name, value]) => name.startsWith(start) && value === wanted).length;
});
EM_JS(void, ClearStorage, (), {
  fakeStorage.items.clear();
  fakeStorage.writes = 0;
  fakeStorage.refuse = false;
});

class LocalStorageStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStorage(); }
};

TEST_F(LocalStorageStoreTest, ACommitWritesTheWholeSaveInOneWriteThatTheNextPageReads) {
  {
    LocalStorageStore store("save");
    store.SetInt("Coins", 120);
    store.SetString("Name", "Mia");
    store.SetInt("Coins", 150);
    EXPECT_EQ(Writes(), 0) << "nothing reaches the storage before the commit";
    // Three sets on two keys go out as one item, with the later 150 in place of 120.
    store.Commit();
    EXPECT_EQ(Writes(), 1);
    store.Commit();
    EXPECT_EQ(Writes(), 1) << "a commit without writes writes nothing";
  }
  LocalStorageStore again("save");
  EXPECT_EQ(again.FindInt("Coins"), 150);
  EXPECT_EQ(again.FindString("Name"), "Mia");
  EXPECT_FALSE(again.openingMessage());
}

TEST_F(LocalStorageStoreTest, WritesNotCommittedAreLostWholeAndTheLastCommitStays) {
  {
    LocalStorageStore store("save");
    store.SetInt("HighestLevel", 5);
    store.Commit();
    store.SetInt("HighestLevel", 6);
    store.SetInt("Coins", 10);
    // The tab closes here, before the frame's commit.
  }
  // The first store is gone without a second commit, so its destructor must not flush: the 6 and
  // the coins would both turn up here if it did.
  LocalStorageStore again("save");
  EXPECT_EQ(again.FindInt("HighestLevel"), 5);
  EXPECT_FALSE(again.HasKey("Coins"));
}

TEST_F(LocalStorageStoreTest, ARefusedWriteKeepsTheValuesSaysSoAndGoesThroughLater) {
  LocalStorageStore store("save");
  store.SetInt("Coins", 300);
  RefuseWrites(true);
  store.Commit();
  ASSERT_TRUE(store.CommitFailure());
  EXPECT_NE(store.CommitFailure()->find("QuotaExceededError"), std::string::npos);
  EXPECT_EQ(store.FindInt("Coins"), 300);
  EXPECT_FALSE(HasItem("save"));

  RefuseWrites(false);
  // Nothing is set between the two commits, so the refused one must leave its changes pending;
  // otherwise this commit would have nothing to write.
  store.Commit();
  EXPECT_FALSE(store.CommitFailure());
  EXPECT_EQ(LocalStorageStore("save").FindInt("Coins"), 300);
}

TEST_F(LocalStorageStoreTest, AnUnreadableSaveIsKeptAsideUnderItsTimeAndANewOneStarts) {
  // The first text is not JSON at all; the second parses, but as an array and not as an object of
  // keys.
  for (const char* broken : {"{not json", "[1, 2]"}) {
    SetItem("save", broken);
    LocalStorageStore store("save");
    EXPECT_TRUE(store.Entries().empty());
    ASSERT_TRUE(store.openingMessage());
    EXPECT_NE(store.openingMessage()->find("kept as save.unreadable-"), std::string::npos) << *store.openingMessage();
    // Found by prefix and content, since the end of the name depends on the time.
    EXPECT_EQ(ItemsHolding("save.unreadable-", broken), 1) << "each one kept, the first not covered by the second";
    store.SetInt("Coins", 5);
    store.Commit();
    EXPECT_EQ(LocalStorageStore("save").FindInt("Coins"), 5);
  }
}

TEST_F(LocalStorageStoreTest, AnUnreadableSaveThatCannotBeKeptAsideIsNeverWrittenOver) {
  SetItem("save", "{half a sa");
  RefuseWrites(true);
  LocalStorageStore store("save");
  // Storage refuses only while the constructor tries to set the old text aside. Lifting that
  // before the commit shows that the store itself holds back afterwards.
  RefuseWrites(false);
  ASSERT_TRUE(store.openingMessage());
  EXPECT_NE(store.openingMessage()->find("not saved"), std::string::npos) << *store.openingMessage();
  EXPECT_FALSE(store.keepsProgress());
  store.SetInt("Coins", 5);
  store.Commit();
  EXPECT_FALSE(store.CommitFailure());
  EXPECT_EQ(Writes(), 0);
  // The prefix also matches any copy kept aside, so 1 means the original still stands and no copy
  // was made.
  EXPECT_EQ(ItemsHolding("save", "{half a sa"), 1);
}

TEST_F(LocalStorageStoreTest, ATextTooLongToKeepLastsTheSessionOnly) {
  {
    LocalStorageStore store("save");
    // One character over the limit is enough to keep the text out of the save, while the coins
    // beside it are still written.
    store.SetString("Huge", std::string(engine::KeyValueStore::kLongestText + 1, 'x'));
    store.SetInt("Coins", 7);
    store.Commit();
    EXPECT_FALSE(store.CommitFailure());
    EXPECT_TRUE(store.HasKey("Huge"));
  }
  LocalStorageStore again("save");
  EXPECT_FALSE(again.HasKey("Huge"));
  EXPECT_EQ(again.FindInt("Coins"), 7);
}

TEST_F(LocalStorageStoreTest, SettingAKeyOfTheOtherKindReplacesIt) {
  LocalStorageStore store("save");
  store.SetInt("Key", 1);
  store.SetString("Key", "one");
  // A key holds one kind of value at a time: once the text is in, the number 1 must be gone and
  // not lie hidden beneath it.
  EXPECT_FALSE(store.FindInt("Key"));
  EXPECT_EQ(store.FindString("Key"), "one");
  store.DeleteAll();
  store.Commit();
  EXPECT_TRUE(LocalStorageStore("save").Entries().empty());
}

}  // namespace
}  // namespace tritile::platform
