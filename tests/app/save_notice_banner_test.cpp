/*
 * Checks when the save notice banner is up, by reading its text out of the world after real
 * frames. The fixture joins headless services to an SQLite store in a temporary folder, and each
 * test calls Start once before loading further scenes. One test makes saving fail by locking the
 * file from a second connection; the others pass in a notice from opening the file and follow it
 * across scene changes.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

#include "app/game/SaveNoticeBanner.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sqlite/SaveFileHelpers.h"
#include "platform/sqlite/SqliteStore.h"
#include "scenes/GameSetup.h"
#include "scenes/RunOptions.h"
#include "support/ErrorLineGuard.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

constexpr float kFrame = 1.0f / 60;

// The game on headless services and a real save file, with the banner
// updated after every frame as the window does it.
class SaveNoticeBannerTest : public ::testing::Test {
 protected:
  // The banner has to exist before Load, because each frame run there updates it.
  void Start(std::optional<std::string> openingNotice, bool progressIsKept) {
    banner = std::make_unique<SaveNoticeBanner>(std::move(openingNotice), progressIsKept);
    world.Emplace<RunOptions>(RunOptions{false});
    SetUpGame(world);
    Load("HomeScene");
  }
  void Load(const std::string& scene) {
    // A failed assertion here leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(world.LoadScene(scene));
    Frames(2);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      world.Step(kFrame);
      banner->Update(world);
    }
  }
  // The banner's text, or nothing when no banner is up.
  std::optional<std::string> Shown() const {
    engine::GameObject* label =
        world.Find(std::string(SaveNoticeBanner::kObjectName) + "/Plate/Text");
    // A label that exists but is inactive, itself or through a parent, counts as no banner.
    if (!label || !label->activeInHierarchy()) return std::nullopt;
    return label->GetComponent<engine::Text>()->text();
  }

  // Members are destroyed in reverse order, so the world goes before the store it points to, and
  // the store before its folder.
  tests::TempFolder folder;
  std::unique_ptr<platform::SqliteStore> store =
      platform::SqliteStore::Open(folder.path() / "save.db").store;
  platform::HeadlessServices headless{1};
  ::tests::ErrorLineGuard errors{headless.log};
  engine::World world{[this] {
    engine::Services services = headless.services();
    // Only the store is replaced; the world gets a plain pointer and the fixture keeps ownership.
    services.store = store.get();
    return services;
  }()};
  std::unique_ptr<SaveNoticeBanner> banner;
};

TEST_F(SaveNoticeBannerTest, FailingSavesShowABannerOverEverySceneUntilSavingWorksAgain) {
  Start(std::nullopt, true);
  EXPECT_FALSE(Shown());

  auto other = std::make_unique<::tests::RawDatabase>(folder.path() / "save.db");
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, so the
  // store cannot write while this transaction is open.
  ASSERT_EQ(other->Execute("BEGIN IMMEDIATE"), SQLITE_OK);
  store->SetInt("Coins", 555);
  Frames(1);
  ASSERT_TRUE(Shown());
  EXPECT_NE(Shown()->find("cannot be saved"), std::string::npos) << *Shown();

  Load("GameScene");
  EXPECT_TRUE(Shown()) << "the banner comes back above the new scene";

  // Dropping the connection ends its transaction and frees the lock. Coins is not set again, so
  // the 555 that failed to save has to be written by a later attempt.
  other.reset();
  Frames(2);
  EXPECT_FALSE(Shown());
  // Read through a fresh connection, which proves the value is in the file and not just in the
  // store's memory.
  EXPECT_EQ(::tests::RawDatabase(folder.path() / "save.db")
                .QueryText("SELECT value FROM entries WHERE name = 'Coins'"),
            "555");
}

TEST_F(SaveNoticeBannerTest, WhatHappenedAtOpeningShowsOnTheFirstSceneOnly) {
  Start("The save file was kept as save.db.unreadable-1.", true);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(*Shown(), "The save file was kept as save.db.unreadable-1.");
  Load("GameScene");
  EXPECT_FALSE(Shown());
}

TEST_F(SaveNoticeBannerTest, WhenNothingOfThisRunIsKeptTheNoticeStaysAllAlong) {
  // With progressIsKept false the same kind of notice has to outlast two scene changes, where the
  // test above loses it after one.
  Start("The save file can only be read.", false);
  Load("GameScene");
  Load("HomeScene");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(*Shown(), "The save file can only be read.");
}

}  // namespace
}  // namespace tritile
