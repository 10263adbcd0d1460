// Each feature's cross-scene flags, as one run of the game holds them.
#include <gtest/gtest.h>

#include "ads/InterstitialRun.h"
#include "challenge/ChallengeRun.h"
#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveStore.h"
#include "home/CatGiftRun.h"
#include "home/CatGiftTuning.h"
#include "home/HomeRun.h"
#include "level/GoldBrickRun.h"
#include "level/GoldBrickTuning.h"
#include "level/LevelDebugRun.h"
#include "platform/headless/HeadlessServices.h"
#include "presentation/tips/TutorialLevels.h"
#include "puzzle/PuzzleTuning.h"
#include "scenes/GameSetup.h"

namespace tritile {
namespace {

class RunState : public ::testing::Test {
 protected:
  RunState() { SetUpGame(world); }

  template <class T>
  T& Run() {
    T* state = world.Get<T>();
    EXPECT_NE(state, nullptr);
    return *state;
  }

  platform::HeadlessServices services{3};
  engine::World world{services.services()};
};

// A new world is a fresh start of the program: every flag at its start value,
// whatever an earlier world did.
TEST_F(RunState, ANewGameStartsFromTheProgramStartValues) {
  {
    platform::HeadlessServices otherServices{3};
    engine::World earlier{otherServices.services()};
    SetUpGame(earlier);
    earlier.Get<CatGiftRun>()->catGiftLevel = 2;
    earlier.Get<HomeRun>()->homeScenePageID = 5;
    earlier.Get<InterstitialRun>()->stopInterstitialWhenFirstEnterGame = false;
  }

  const CatGiftRun& gift = Run<CatGiftRun>();
  EXPECT_EQ(gift.catGiftLevel, 0);
  EXPECT_EQ(gift.catGiftBoosterType, BoosterType::undo);
  EXPECT_EQ(gift.catGiftBoosterCount, 0);
  EXPECT_EQ(gift.catGiftHasLightningCount, 0);

  const GoldBrickRun& bricks = Run<GoldBrickRun>();
  EXPECT_EQ(bricks.goldBrickCount, 0);
  EXPECT_EQ(bricks.goldBrickLevelId, 0);
  EXPECT_EQ(bricks.goldBrickLevelGain, 0);

  EXPECT_EQ(Run<LevelDebugRun>().tempLevelTileTypes, 0);

  const HomeRun& home = Run<HomeRun>();
  EXPECT_EQ(home.homeScenePageID, 3);
  EXPECT_FALSE(home.showBackToGameBtn);
  EXPECT_FALSE(home.showHomeProgressPopup);
  EXPECT_EQ(home.albumTabState, "Bg");
  EXPECT_EQ(home.dressUpActivePage, 1);

  EXPECT_FALSE(Run<ChallengeRun>().challengeShowPinMove);

  const InterstitialRun& ads = Run<InterstitialRun>();
  EXPECT_EQ(ads.interstitialTimestamp, 1605052800);
  EXPECT_FALSE(ads.stopInterstitialAfterRewardVideo);
  EXPECT_TRUE(ads.stopInterstitialWhenFirstEnterGame);
}

// The flags carry news from one scene to the next, so a scene change keeps
// them.
TEST_F(RunState, ASceneChangeKeepsTheFlags) {
  Run<CatGiftRun>().catGiftLevel = 2;
  Run<GoldBrickRun>().goldBrickLevelId = 31;
  Run<HomeRun>().albumTabState = "Theme";
  Run<ChallengeRun>().challengeShowPinMove = true;
  Run<InterstitialRun>().stopInterstitialAfterRewardVideo = true;
  world.Get<SaveStore>()->SetInt("CurrentLevel", 2);

  for (const char* scene : {"HomeScene", "GameScene", "HomeScene"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(world.LoadScene(scene));
    world.Step(1.0f / 60);
    EXPECT_EQ(Run<CatGiftRun>().catGiftLevel, 2);
    EXPECT_EQ(Run<GoldBrickRun>().goldBrickLevelId, 31);
    EXPECT_EQ(Run<HomeRun>().albumTabState, "Theme");
    EXPECT_TRUE(Run<ChallengeRun>().challengeShowPinMove);
    EXPECT_TRUE(Run<InterstitialRun>().stopInterstitialAfterRewardVideo);
  }
}

// The shipped values switch three features off by a start level beyond the
// last level or an empty level list; each switch says so itself.
TEST(FeatureSwitches, TheShippedValuesSwitchOffCatGiftGoldBricksAndPuzzles) {
  EXPECT_GT(CatGiftTuning::catGiftStartLevel, GlobalVariables::maxLevel);
  EXPECT_FALSE(CatGiftTuning::enabled);
  EXPECT_GT(TutorialLevels::tutorialLevelOfGoldBrick, GlobalVariables::maxLevel);
  EXPECT_FALSE(GoldBrickTuning::enabled);
  EXPECT_TRUE(PuzzleTuning::puzzleLevels.empty());
  EXPECT_FALSE(PuzzleTuning::enabled);
}

}  // namespace
}  // namespace tritile
