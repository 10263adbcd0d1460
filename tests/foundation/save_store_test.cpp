#include <gtest/gtest.h>

#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/MemoryStore.h"

namespace {

namespace keys = tritile::keys;

TEST(SaveStoreTest, MissingKeysAndKeysOfTheOtherKindGiveTheFallback) {
  tritile::platform::MemoryStore memory;
  tritile::SaveStore save(memory);
  // A save may hold a key in the other kind (an old or foreign save).
  memory.SetString("Coins", "40");
  memory.SetInt("SFX", 1);

  EXPECT_EQ(save.GetInt(keys::LevelStars(5)), 0);
  EXPECT_EQ(save.GetInt(keys::LevelStars(5), 7), 7);
  EXPECT_EQ(save.GetString(keys::Curtain(3)), "");
  EXPECT_EQ(save.GetString(keys::Curtain(3), "on"), "on");
  EXPECT_EQ(save.GetInt(keys::Coins, -1), -1);
  EXPECT_EQ(save.GetString(keys::SFX, "on"), "on");
  EXPECT_FALSE(save.HasKey(keys::LevelStars(5)));
}

TEST(SaveStoreTest, StoredValuesWinOverFallbacksAndDeleteAllBringsThemBack) {
  tritile::platform::MemoryStore memory;
  tritile::SaveStore save(memory);
  save.SetInt(keys::LevelStars(5), 0);
  save.SetString(keys::Curtain(3), "");
  save.SetInt(keys::Coins, 40);

  EXPECT_EQ(memory.FindInt("Level5Stars"), 0);
  EXPECT_EQ(save.GetInt(keys::LevelStars(5), 3), 0);
  EXPECT_EQ(save.GetString(keys::Curtain(3), "on"), "");
  EXPECT_EQ(save.GetInt(keys::Coins), 40);

  save.DeleteAll();
  EXPECT_EQ(save.GetInt(keys::Coins, 100), 100);
  EXPECT_EQ(save.GetString(keys::Curtain(3), "on"), "on");
  EXPECT_TRUE(memory.Entries().empty());
}

// The store keeps 64 bits; a time key reads all of them, a 32-bit key the
// nearest value it can hold, so an edited save cannot wrap a count around.
TEST(SaveStoreTest, TimeKeysKeepSixtyFourBitsAndThirtyTwoBitKeysSaturate) {
  tritile::platform::MemoryStore memory;
  tritile::SaveStore save(memory);
  save.SetInt(keys::userFirstOpenTimestamp, 4102444800);
  EXPECT_EQ(save.GetInt(keys::userFirstOpenTimestamp), 4102444800);
  EXPECT_EQ(memory.FindInt("userFirstOpenTimestamp"), 4102444800);
  EXPECT_EQ(save.GetInt(keys::levelStartTime, -5), -5);

  memory.SetInt("Coins", 9999999999);
  memory.SetInt("HighestLevel", -9999999999);
  EXPECT_EQ(save.GetInt(keys::Coins), 2147483647);
  EXPECT_EQ(save.GetInt(keys::HighestLevel), -2147483648);
}

}  // namespace
