// The behaviour every KeyValueStore must share, run against the in-memory
// store of the tests and the SQLite store of the game.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/headless/MemoryStore.h"
#include "platform/sqlite/SqliteStore.h"
#include "support/TempFolder.h"

namespace {

using engine::KeyValueStore;

// A maker needs only a Make() that returns a fresh, empty store; another kind of store joins the
// contract by adding such a type to the list below.
struct MemoryStoreMaker {
  std::unique_ptr<engine::KeyValueStore> Make() { return std::make_unique<tritile::platform::MemoryStore>(); }
};

// The maker owns the folder as well, because the save file must have a place for as long as the
// store is open.
struct SqliteStoreMaker {
  tests::TempFolder directory;
  std::unique_ptr<engine::KeyValueStore> Make() {
    auto opened = tritile::platform::SqliteStore::OpenInDirectory(directory.path());
    EXPECT_FALSE(opened.message) << *opened.message;
    return std::move(opened.store);
  }
};

// The order of the members matters. The maker is built first, as the store comes from it, and
// destroyed last, so that the SQLite store closes its file before the temp folder goes away.
template <typename Maker>
class StoreContractTest : public testing::Test {
 protected:
  Maker maker;
  std::unique_ptr<engine::KeyValueStore> subject = maker.Make();
};

using StoreMakers = testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
// Each test below runs once for each maker in the list, with a new fixture and so a new store
// every time.
TYPED_TEST_SUITE(StoreContractTest, StoreMakers);

TYPED_TEST(StoreContractTest, MissingKeyYieldsNothing) {
  // The base class depends on the template parameter, so the member is found only through this.
  auto& store = *this->subject;
  EXPECT_FALSE(store.HasKey("Coins"));
  EXPECT_EQ(store.FindInt("Coins"), std::nullopt);
  EXPECT_EQ(store.FindString("Coins"), std::nullopt);
  EXPECT_TRUE(store.Entries().empty());
}

TYPED_TEST(StoreContractTest, WritesAreReadBackAtOnceWithoutCommit) {
  auto& store = *this->subject;
  store.SetInt("Coins", 100);
  store.SetString("SFX", "on");
  store.SetInt("Coins", 40);
  EXPECT_EQ(store.FindInt("Coins"), 40);
  EXPECT_EQ(store.FindString("SFX"), "on");
  EXPECT_TRUE(store.HasKey("SFX"));
}

TYPED_TEST(StoreContractTest, AKeyHoldsOneKindAndTheOtherKindReplacesIt) {
  auto& store = *this->subject;
  store.SetInt("Curtain3", 7);
  // Asking for the wrong kind gives nothing; the 7 is not turned into the text "7".
  EXPECT_EQ(store.FindString("Curtain3"), std::nullopt);

  store.SetString("Curtain3", "off");
  EXPECT_EQ(store.FindInt("Curtain3"), std::nullopt);
  EXPECT_EQ(store.FindString("Curtain3"), "off");

  store.SetInt("Curtain3", 0);
  EXPECT_EQ(store.FindString("Curtain3"), std::nullopt);
  EXPECT_EQ(store.FindInt("Curtain3"), 0);
  // Three writes of changing kind leave one entry, so the kinds share a single set of keys.
  EXPECT_EQ(store.Entries().size(), 1u);
}

TYPED_TEST(StoreContractTest, EmptyTextAndIntegerLimitsAreValuesNotMissing) {
  auto& store = *this->subject;
  // An empty text must stay distinct from a missing key, which would yield nullopt.
  store.SetString("treasureBoxBooster", "");
  store.SetInt("low", std::numeric_limits<std::int32_t>::min());
  store.SetInt("high", std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(store.HasKey("treasureBoxBooster"));
  EXPECT_EQ(store.FindString("treasureBoxBooster"), "");
  EXPECT_EQ(store.FindInt("low"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(store.FindInt("high"), std::numeric_limits<std::int32_t>::max());
}

TYPED_TEST(StoreContractTest, IntegersKeepAllSixtyFourBits) {
  auto& store = *this->subject;
  // Includes the first values outside 32 bits on either side. A store that cut 2147483648 to 32
  // bits would give back -2147483648.
  const std::int64_t values[] = {std::numeric_limits<std::int64_t>::min(), -2147483649,
                                 2147483648, 4102444800,
                                 std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t value : values) {
    store.SetInt("t" + std::to_string(value), value);
    store.Commit();
  }
  for (const std::int64_t value : values) EXPECT_EQ(store.FindInt("t" + std::to_string(value)), value);
}

TYPED_TEST(StoreContractTest, DeleteAllRemovesEveryKeyAndTheStoreStaysUsable) {
  auto& store = *this->subject;
  store.SetInt("Level5Stars", 3);
  store.SetString("DayNightMode", "Night");
  store.Commit();
  // This write is not committed, so DeleteAll must drop pending entries along with the committed
  // ones.
  store.SetInt("Coins", 1);
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_FALSE(store.HasKey("Level5Stars"));

  store.SetInt("Coins", 2);
  EXPECT_EQ(store.FindInt("Coins"), 2);
  EXPECT_EQ(store.Entries().size(), 1u);
}

TYPED_TEST(StoreContractTest, EntriesAreSortedByKeyBytes) {
  auto& store = *this->subject;
  store.SetInt("b", 2);
  store.SetString("a", "x");
  // By bytes, "B" (0x42) comes before "a" (0x61) and "b" (0x62). An order that ignored case would
  // put "a" first, and one that took bytes as signed would start with the 0xC3 key.
  store.SetInt("B", 1);
  store.SetInt("\xc3\xa9", 4);  // UTF-8 sorts after ASCII by bytes
  const auto entries = store.Entries();
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].key, "B");
  EXPECT_EQ(entries[1].key, "a");
  EXPECT_EQ(entries[1].value, engine::StoredValue(std::string("x")));
  EXPECT_EQ(entries[2].key, "b");
  EXPECT_EQ(entries[3].key, "\xc3\xa9");
}

}  // namespace
