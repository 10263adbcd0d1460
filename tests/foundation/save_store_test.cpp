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

}  // namespace
