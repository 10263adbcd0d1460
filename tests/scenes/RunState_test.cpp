// Each feature's cross-scene flags, as one run of the game holds them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "ads/InterstitialRun.h"
#include "challenge/ChallengeRun.h"
#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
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

// Returns the world's own object, not a copy, so tests can both set and read flags through it. A
// missing state throws with the type's name, which fails the test with a readable message instead
// of dereferencing null.
template <class T>
T& StateOf(const engine::World& world) {
  T* state = world.Get<T>();
  if (state == nullptr) throw std::logic_error(std::string("no run state ") + typeid(T).name());
  return *state;
}

// The constructor body runs after both members are initialised, although it is written above them.
// The services come before the world because the world is built from them and must be destroyed
// first.
struct Game {
  Game() { SetUpGame(world); }
  platform::HeadlessServices services{3};
  engine::World world{services.services()};
};

// A new world is a fresh start of the program: every flag at its start value,
// whatever an earlier world did.
TEST(RunState, ANewGameStartsFromTheProgramStartValues) {
  {
    // Every value written here differs from its start value, so a flag kept in a static variable
    // would leak into the second game and fail a check below. The inner scope destroys this game
    // before the next one is built.
    Game earlier;
    StateOf<CatGiftRun>(earlier.world).catGiftLevel = 2;
    StateOf<GoldBrickRun>(earlier.world).goldBrickCount = 9;
    StateOf<LevelDebugRun>(earlier.world).tempLevelTileTypes = 4;
    StateOf<HomeRun>(earlier.world).homeScenePageID = 5;
    StateOf<ChallengeRun>(earlier.world).challengeShowPinMove = true;
    StateOf<InterstitialRun>(earlier.world).stopInterstitialWhenFirstEnterGame = false;
  }
  Game game;
  const engine::World& world = game.world;

  const CatGiftRun& gift = StateOf<CatGiftRun>(world);
  EXPECT_EQ(gift.catGiftLevel, 0);
  EXPECT_EQ(gift.catGiftBoosterType, BoosterType::undo);
  EXPECT_EQ(gift.catGiftBoosterCount, 0);
  EXPECT_EQ(gift.catGiftHasLightningCount, 0);

  const GoldBrickRun& bricks = StateOf<GoldBrickRun>(world);
  EXPECT_EQ(bricks.goldBrickCount, 0);
  EXPECT_EQ(bricks.goldBrickLevelId, 0);
  EXPECT_EQ(bricks.goldBrickLevelGain, 0);

  EXPECT_EQ(StateOf<LevelDebugRun>(world).tempLevelTileTypes, 0);

  const HomeRun& home = StateOf<HomeRun>(world);
  // Not every start value is zero or false: the page starts at 3, the album tab at "Bg" and the
  // dress-up page at 1, so clearing the fields to zero would not be a correct reset.
  EXPECT_EQ(home.homeScenePageID, 3);
  EXPECT_FALSE(home.showBackToGameBtn);
  EXPECT_FALSE(home.showHomeProgressPopup);
  EXPECT_EQ(home.albumTabState, "Bg");
  EXPECT_EQ(home.dressUpActivePage, 1);

  EXPECT_FALSE(StateOf<ChallengeRun>(world).challengeShowPinMove);

  const InterstitialRun& ads = StateOf<InterstitialRun>(world);
  EXPECT_EQ(ads.interstitialTimestamp, 1605052800);
  EXPECT_FALSE(ads.stopInterstitialAfterRewardVideo);
  // Starts true, which is why the earlier game set it to false.
  EXPECT_TRUE(ads.stopInterstitialWhenFirstEnterGame);
}

// The flags carry news from one scene to the next, so a scene change keeps
// them.
TEST(RunState, ASceneChangeKeepsTheFlags) {
  // One Game serves the whole test, because the flags belong to the world and a second one would
  // start afresh.
  Game game;
  engine::World& world = game.world;
  StateOf<CatGiftRun>(world).catGiftLevel = 2;
  StateOf<GoldBrickRun>(world).goldBrickLevelId = 31;
  StateOf<HomeRun>(world).albumTabState = "Theme";
  StateOf<ChallengeRun>(world).challengeShowPinMove = true;
  StateOf<InterstitialRun>(world).stopInterstitialAfterRewardVideo = true;
  // This goes to the save store, not to a run state, and is not among the values checked below.
  StateOf<SaveStore>(world).SetInt(keys::CurrentLevel, 2);

  // Covers both directions, home to level and level to home.
  for (const char* scene : {"HomeScene", "GameScene", "HomeScene"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(world.LoadScene(scene));
    // One frame runs before the checks, so a scene that reset a flag in its first update would be
    // caught as well as one doing so while loading.
    world.Step(1.0f / 60);
    EXPECT_EQ(StateOf<CatGiftRun>(world).catGiftLevel, 2);
    EXPECT_EQ(StateOf<GoldBrickRun>(world).goldBrickLevelId, 31);
    EXPECT_EQ(StateOf<HomeRun>(world).albumTabState, "Theme");
    EXPECT_TRUE(StateOf<ChallengeRun>(world).challengeShowPinMove);
    EXPECT_TRUE(StateOf<InterstitialRun>(world).stopInterstitialAfterRewardVideo);
  }
}

// The shipped values switch three features off by a start level beyond the
// last level or an empty level list; each switch says so itself.
TEST(FeatureSwitches, TheShippedValuesSwitchOffCatGiftGoldBricksAndPuzzles) {
  // Each tuning value is checked together with its switch. With a start level above maxLevel no
  // level reaches the feature, so `enabled` has to be false; changing one without the other fails
  // here.
  EXPECT_GT(CatGiftTuning::catGiftStartLevel, GlobalVariables::maxLevel);
  EXPECT_FALSE(CatGiftTuning::enabled);
  EXPECT_GT(TutorialLevels::tutorialLevelOfGoldBrick, GlobalVariables::maxLevel);
  EXPECT_FALSE(GoldBrickTuning::enabled);
  // Puzzles have no start level: an empty list is what leaves them without a level to appear on.
  EXPECT_TRUE(PuzzleTuning::puzzleLevels.empty());
  EXPECT_FALSE(PuzzleTuning::enabled);
}

}  // namespace
}  // namespace tritile
