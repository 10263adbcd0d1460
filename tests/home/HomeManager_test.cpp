/*
 * Checks the home scene's start button, its counters and its daily routine. The look of the button
 * is asked from HomeManager directly, while the other tests load HomeScene in a headless world,
 * step some frames and then read the save or the texts on the canvas. What a test saves before
 * LoadScene is what the scene starts from, so the order of saving, loading and stepping matters.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "HomeSceneFixture.h"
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
  // Several rows sit on both sides of a change: 59 is superHard and 60 normal, 79 superHard and 80
  // normal, 214 hard and 215 normal.
  const Case cases[] = {
      {1, StartButtonLook::normal},     {20, StartButtonLook::normal},
      {23, StartButtonLook::hard},      {25, StartButtonLook::normal},
      {59, StartButtonLook::superHard}, {60, StartButtonLook::normal},
      {80, StartButtonLook::normal},
      {79, StartButtonLook::superHard}, {85, StartButtonLook::hard},
      {89, StartButtonLook::superHard}, {214, StartButtonLook::hard},
      {215, StartButtonLook::normal},   {219, StartButtonLook::superHard},
      {1599, StartButtonLook::superHard}, {1590, StartButtonLook::normal},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HomeManager::LookForLevel(c.highest), c.look) << "HighestLevel " << c.highest;
  }
}

using HomeSceneTest = tests_home::HomeSceneFixture;

TEST_F(HomeSceneTest, StartButtonPlaysTheHighestLevelAndDropsAlbumMarks) {
  save().SetInt(keys::HighestLevel, 12);
  // Differs from HighestLevel, so that the 12 read at the end shows that the click wrote it.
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

// The window draws the scene right after the frame in which it loads,
// before any of its components has started: the counters must already read
// the save then, on a first start as on a later one.
TEST_F(HomeSceneTest, CountersShowTheSavedValuesFromTheFirstDrawnFrame) {
  struct Case {
    const char* what;
    std::optional<int> coins;
    std::optional<int> paws;
    const char* coinText;
    const char* pawText;
  };
  const Case cases[] = {
      {"first start", std::nullopt, std::nullopt, "100", "2"},
      {"a later visit", 345, 7, "345", "7"},
  };
  for (const Case& c : cases) {
    // The rows share one world and one save, so the values of the row before must go; a nullopt
    // then leaves its key unwritten and the first-start value shows.
    save().DeleteAll();
    if (c.coins) save().SetInt(keys::Coins, *c.coins);
    if (c.paws) save().SetInt(keys::PawCoinCount, *c.paws);
    world.LoadScene("HomeScene");
    Frames(1);
    ASSERT_EQ(world.activeSceneName(), "HomeScene");
    EXPECT_EQ(world.Find("Canvas/CoinCounter/Count")->GetComponent<engine::Text>()->text(), c.coinText)
        << c.what;
    EXPECT_EQ(world.Find("Canvas/PawCoinCounter/Count")->GetComponent<engine::Text>()->text(), c.pawText)
        << c.what;
  }
}

TEST_F(HomeSceneTest, DailyRoutineRunsOncePerLocalDayAndResetsTheChallengeRoad) {
  world.LoadScene("HomeScene");
  Frames(40);
  // Written after the first visit has run the day's routine, so a second run on the same day would
  // show as a reset to 1.
  save().SetInt(keys::ChallengeCurrentLevel, 4);
  world.LoadScene("HomeScene");
  Frames(40);
  EXPECT_EQ(save().GetInt(keys::ChallengeCurrentLevel), 4) << "same day: nothing resets";

  // Moves the clock to the next local day, so the coming visit puts the road back to level 1.
  services.clock.Advance(24 * 3600);
  world.LoadScene("HomeScene");
  Frames(40);
  EXPECT_EQ(save().GetInt(keys::ChallengeCurrentLevel), 1);
  EXPECT_EQ(save().GetInt(keys::ChallengePaidLevel), 2);
}

}  // namespace
}  // namespace tritile
