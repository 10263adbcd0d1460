/*
 * Passes the frame's dt to the world's ad service.
 */
#include "engine/services/AdServiceSystem.h"

#include "engine/World.h"
#include "engine/services/AdService.h"

namespace engine {

void AdServiceSystem::Run(World& world, float dt) {
  // A null service makes this pass do nothing.
  if (AdService* ads = world.services().ads) ads->Advance(dt);
}

}  // namespace engine
