/*
 * Sets the game up in a headless world, keeps the pointers of six shared instances, then loads two
 * scenes in turn and compares every new lookup with those pointers. Counting the roots by name
 * adds what the lookups cannot show, a second copy standing beside the one they return. The error
 * guard is built before the world and so is destroyed after it, which lets it judge what the world
 * logs while going down.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdOverlay.h"
#include "ads/ZentuvaADs.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"
#include "level/LevelGenerator.h"
#include "level/LevelMaps.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "presentation/audio/MusicManager.h"
#include "scenes/GameSetup.h"

namespace tritile {
namespace {

// Each match adds 1 and each miss 0. A root already marked for destruction is left out, so a
// duplicate on its way out does not count.
int RootsNamed(const engine::World& world, const std::string& name) {
  int count = 0;
  for (const auto& root : world.roots()) count += root->name() == name && !root->isDestroying();
  return count;
}

// The run's shared instances exist from the set-up on, one of each, and the
// same ones stay through every scene change, whichever scene comes first.
TEST(SharedInstances, OneOfEachLivesThroughEverySceneChange) {
  platform::HeadlessServices services{3};
  ::tests::ErrorLineGuard errors(services.log);
  engine::World world{services.services()};
  SetUpGame(world);
  LevelMaps* maps = LevelMaps::instance(world);
  BgDB* unlocks = BgDB::instance(world);
  ZentuvaSDK* analytics = ZentuvaSDK::instance(world);
  MusicManager* music = MusicManager::instance(world);
  ZentuvaADs* ads = ZentuvaADs::Instance(world);
  AdOverlay* adOverlay = AdOverlay::instance(world);
  ASSERT_NE(maps, nullptr);
  ASSERT_NE(unlocks, nullptr);
  ASSERT_NE(analytics, nullptr);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(ads, nullptr);
  ASSERT_NE(adOverlay, nullptr);

  world.Get<SaveStore>()->SetInt(keys::CurrentLevel, 2);
  // Starting with the level scene proves that no instance depends on a visit home, and the second
  // round covers coming back to a scene already left.
  for (const char* scene : {"GameScene", "HomeScene", "GameScene", "HomeScene"}) {
    world.LoadScene(scene);
    // The scene is built at the end of the first frame and the generator builds in its Start in
    // the second, so its buildError means something only after both.
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    ASSERT_EQ(world.activeSceneName(), scene);
    EXPECT_EQ(LevelMaps::instance(world), maps) << scene;
    EXPECT_EQ(BgDB::instance(world), unlocks) << scene;
    EXPECT_EQ(ZentuvaSDK::instance(world), analytics) << scene;
    EXPECT_EQ(MusicManager::instance(world), music) << scene;
    EXPECT_EQ(ZentuvaADs::Instance(world), ads) << scene;
    EXPECT_EQ(AdOverlay::instance(world), adOverlay) << scene;
    for (const char* name : {"LevelMaps", "BgDB", "ZentuvaSDK", "ZentuvaADs", "MusicManager", "AdCanvas"}) {
      EXPECT_EQ(RootsNamed(world, name), 1) << scene << " " << name;
    }
    // The text is wrapped in a string because comparing two char pointers would compare addresses,
    // not letters.
    if (std::string(scene) == "GameScene") {
      // The generator found the level table, even when no home scene came
      // first to bring it.
      const engine::GameObject* managers = world.Find("Canvas/Managers");
      ASSERT_NE(managers, nullptr);
      EXPECT_EQ(managers->GetComponent<LevelGenerator>()->buildError, "") << scene;
    }
  }
}

}  // namespace
}  // namespace tritile
