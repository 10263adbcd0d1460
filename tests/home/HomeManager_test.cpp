#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/HomeManager.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"
#include "scenes/GameSetup.h"

namespace tritile {
namespace {

TEST(HomeManagerLook, StartButtonLookFollowsTheHardAndSuperHardRules) {
  struct Case {
    int highest;
    StartButtonLook look;
  };
  const Case cases[] = {
      {1, StartButtonLook::normal},     {20, StartButtonLook::normal},
      {23, StartButtonLook::hard},      {25, StartButtonLook::normal},
      {59, StartButtonLook::superHard}, {60, StartButtonLook::normal},
      {79, StartButtonLook::superHard}, {85, StartButtonLook::hard},
      {89, StartButtonLook::superHard}, {214, StartButtonLook::hard},
      {215, StartButtonLook::normal},   {219, StartButtonLook::superHard},
      {1599, StartButtonLook::superHard}, {1590, StartButtonLook::normal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HomeManager::LookForLevel(c.highest), c.look) << "HighestLevel " << c.highest;
  }
}

class HomeSceneTest : public ::testing::Test {
 protected:
  platform::HeadlessServices services{3};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};

  void SetUp() override { SetUpGame(world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      services.clock.Advance(1.0 / 60);
      world.Step(1.0f / 60);
    }
  }
  SaveStore& save() { return *world.Get<SaveStore>(); }
};

TEST_F(HomeSceneTest, StartButtonPlaysTheHighestLevelAndDropsAlbumMarks) {
  save().SetInt(keys::HighestLevel, 12);
  save().SetInt(keys::CurrentLevel, 3);
  save().SetInt(keys::AlbumNewTagBgID, 7);
  world.LoadScene("HomeScene");
  Frames(2);
  EXPECT_EQ(save().GetInt(keys::Coins), 100) << "first-start values were written";
  world.Find("Canvas/StartButton")->GetComponent<engine::Button>()->Click();
  Frames(2);
  EXPECT_EQ(world.activeSceneName(), "GameScene");
  EXPECT_EQ(save().GetInt(keys::CurrentLevel), 12);
  EXPECT_EQ(save().GetInt(keys::AlbumNewTagBgID), 0);
}

TEST_F(HomeSceneTest, DailyRoutineRunsOncePerLocalDayAndResetsTheChallengeRoad) {
  world.LoadScene("HomeScene");
  Frames(40);
  save().SetInt(keys::ChallengeCurrentLevel, 4);
  world.LoadScene("HomeScene");
  Frames(40);
  EXPECT_EQ(save().GetInt(keys::ChallengeCurrentLevel), 4) << "same day: nothing resets";

  services.clock.Advance(24 * 3600);
  world.LoadScene("HomeScene");
  Frames(40);
  EXPECT_EQ(save().GetInt(keys::ChallengeCurrentLevel), 1);
  EXPECT_EQ(save().GetInt(keys::ChallengePaidLevel), 2);
}

}  // namespace
}  // namespace tritile
