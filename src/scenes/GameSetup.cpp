#include "scenes/GameSetup.h"

#include "ads/InterstitialRun.h"
#include "challenge/ChallengeRun.h"
#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveStore.h"
#include "home/CatGiftRun.h"
#include "home/HomeRun.h"
#include "level/GoldBrickRun.h"
#include "level/LevelDebugRun.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/HomeSceneBuilder.h"
#include "scenes/SharedInstances.h"

namespace tritile {

void SetUpGame(engine::World& world) {
  world.Emplace<GlobalVariables>(world.services().log);
  // Each feature's news from one scene to the next, at its program-start
  // values: a new world is a fresh start of the game.
  world.Emplace<CatGiftRun>();
  world.Emplace<GoldBrickRun>();
  world.Emplace<LevelDebugRun>();
  world.Emplace<HomeRun>();
  world.Emplace<ChallengeRun>();
  world.Emplace<InterstitialRun>();
  world.Emplace<SaveStore>(*world.services().store);
  CreateSharedInstances(world);
  world.scenes().Register("HomeScene", BuildHomeScene);
  world.scenes().Register("GameScene", BuildGameScene);
}

}  // namespace tritile
