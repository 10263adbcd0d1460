/*
 * Refreshes the shared ad overlay at each run, if one exists.
 */
#include "ads/AdOverlaySystem.h"

#include "ads/AdOverlay.h"

namespace tritile {

void AdOverlaySystem::Run(engine::World& world, float /*dt*/) {
  if (AdOverlay* overlay = AdOverlay::instance(world)) overlay->Refresh();
}

}  // namespace tritile
