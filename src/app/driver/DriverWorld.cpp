/*
 * Builds a world on the given services and sets the game up in it before an optional watcher sees
 * it.
 */
#include "app/driver/DriverWorld.h"

#include "engine/services/AdServiceSystem.h"
#include "scenes/GameSetup.h"
#include "scenes/RunOptions.h"

namespace tritile {

std::unique_ptr<engine::World> DriverWorld::Build(const engine::Services& services, bool debug,
                                                  const WorldWatcher& watcher) {
  auto world = std::make_unique<engine::World>(services);
  world->System<engine::AdServiceSystem>(engine::FramePhase::Services);
  // Put in before SetUpGame, so the options are there during setup.
  world->Emplace<RunOptions>(RunOptions{debug});
  SetUpGame(*world);
  if (watcher) watcher(*world);
  return world;
}

}  // namespace tritile
