#include <gtest/gtest.h>

#include "foundation/SaveStore.h"
#include "platform/headless/MemoryStore.h"

namespace {

TEST(SaveStoreTest, MissingKeysAndKeysOfTheOtherKindGiveTheFallback) {
  tritile::platform::MemoryStore memory;
  tritile::SaveStore save(memory);
  save.SetString("Coins", "40");
  save.SetInt("SFX", 1);

  EXPECT_EQ(save.GetInt("Level5Stars"), 0);
  EXPECT_EQ(save.GetInt("Level5Stars", 7), 7);
  EXPECT_EQ(save.GetString("Curtain3"), "");
  EXPECT_EQ(save.GetString("Curtain3", "on"), "on");
  EXPECT_EQ(save.GetInt("Coins", -1), -1);
  EXPECT_EQ(save.GetString("SFX", "on"), "on");
  EXPECT_FALSE(save.HasKey("Level5Stars"));
}

TEST(SaveStoreTest, StoredValuesWinOverFallbacksAndDeleteAllBringsThemBack) {
  tritile::platform::MemoryStore memory;
  tritile::SaveStore save(memory);
  save.SetInt("Level5Stars", 0);
  save.SetString("Curtain3", "");
  save.SetInt("Coins", 40);

  EXPECT_EQ(save.GetInt("Level5Stars", 3), 0);
  EXPECT_EQ(save.GetString("Curtain3", "on"), "");
  EXPECT_EQ(save.GetInt("Coins"), 40);

  save.DeleteAll();
  EXPECT_EQ(save.GetInt("Coins", 100), 100);
  EXPECT_EQ(save.GetString("Curtain3", "on"), "on");
  EXPECT_TRUE(memory.Entries().empty());
}

}  // namespace
