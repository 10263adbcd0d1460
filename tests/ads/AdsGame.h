#pragma once

#include <string>
#include <vector>

#include "ads/InterstitialRun.h"
#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "engine/services/AdServiceSystem.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "presentation/audio/MusicManager.h"
#include "support/ErrorLineGuard.h"

namespace tritile::testing {

// One run of the game with the ad gateway and the music player on headless
// services. Game time and the clock move together, as they do in play.
class AdsGame {
 public:
  explicit AdsGame(int highestLevel = 30, bool online = true)
      : world(headless.services()), save(world.Emplace<SaveStore>(headless.store)) {
    world.Emplace<GlobalVariables>(&headless.log);
    world.Emplace<InterstitialRun>();
    world.System<engine::AdServiceSystem>(engine::FramePhase::Services);
    save.SetInt(keys::HighestLevel, highestLevel);
    headless.device.SetInternetReachable(online);
    engine::World::BuildScope scope(world);
    world.CreateObject("MusicManager").AddComponent<MusicManager>().songs = {"music/one"};
    ads = &world.CreateObject("ZentuvaADs").AddComponent<ZentuvaADs>();
  }

  // Whole frames of a quarter second, the clock keeping pace.
  void Play(double seconds) {
    for (auto frames = static_cast<long>(seconds / kFrame + 0.5); frames > 0; --frames) {
      headless.clock.Advance(kFrame);
      world.Step(static_cast<float>(kFrame));
    }
  }

  InterstitialRun& run() { return *world.Get<InterstitialRun>(); }
  platform::RecordingMusicPlayer::State music() const { return headless.music.state(); }
  bool LogHas(const std::string& fragment) const {
    for (const std::string& line : headless.log.lines()) {
      if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
  }

  static constexpr double kFrame = 0.25;

  platform::HeadlessServices headless{7};
  ::tests::ErrorLineGuard errors{headless.log};
  engine::World world;
  SaveStore& save;
  ZentuvaADs* ads = nullptr;
};

}  // namespace tritile::testing
