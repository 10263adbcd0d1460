#include "scenes/GameSetup.h"

#include "engine/World.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveStore.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/HomeSceneBuilder.h"
#include "scenes/SharedInstances.h"

namespace tritile {

void SetUpGame(engine::World& world) {
  world.Emplace<GlobalVariables>(world.services().log);
  world.Emplace<SaveStore>(*world.services().store);
  CreateSharedInstances(world);
  world.scenes().Register("HomeScene", BuildHomeScene);
  world.scenes().Register("GameScene", BuildGameScene);
}

}  // namespace tritile
