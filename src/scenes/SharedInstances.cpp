/*
 * Fills the world with the objects shared by the scenes, one component to an object, then builds
 * the ad overlay on a canvas of its own.
 */
#include "scenes/SharedInstances.h"

#include "ads/ZentuvaADs.h"
#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "home/BgDB.h"
#include "level/LevelMaps.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/MusicTracks.h"
#include "scenes/AdOverlayBuilder.h"
#include "scenes/SceneKit.h"

namespace tritile {

void CreateSharedInstances(engine::World& world) {
  // Stays open until the function returns, so everything below, the ad overlay included, is
  // created inside it.
  engine::World::BuildScope scope(world);
  world.CreateObject("LevelMaps").AddComponent<LevelMaps>();
  world.CreateObject("BgDB").AddComponent<BgDB>();
  world.CreateObject("ZentuvaSDK").AddComponent<ZentuvaSDK>();
  world.CreateObject("ZentuvaADs").AddComponent<ZentuvaADs>();
  world.CreateObject("MusicManager").AddComponent<MusicManager>().songs = MusicTracks::Songs();
  SceneKit kit(world);
  BuildAdOverlay(kit, world.CreateCanvas("AdCanvas"));
}

}  // namespace tritile
