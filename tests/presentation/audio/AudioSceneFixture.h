#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "presentation/audio/MusicManager.h"
#include "presentation/audio/MusicTracks.h"
#include "presentation/audio/SoundManager.h"
#include "support/ErrorLineGuard.h"

namespace tritile::testing {

// A world whose scenes hold what every scene of the game holds for sound:
// a SoundManager and a MusicManager with the game's tracks. "Silent" has
// neither.
class AudioSceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  platform::HeadlessServices services{20261201};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};
  SaveStore& save = world.Emplace<SaveStore>(services.store);
  std::vector<std::string> songs = MusicTracks::Songs();

  AudioSceneFixture() {
    for (const char* name : {"GameScene", "HomeScene"}) {
      world.scenes().Register(name, [this](engine::World& w) {
        w.CreateObject("SoundManager").AddComponent<SoundManager>();
        w.CreateObject("MusicManager").AddComponent<MusicManager>().songs = songs;
      });
    }
    world.scenes().Register("Silent", [](engine::World&) {});
  }

  // The load happens at the end of one frame; the scene starts in the next.
  void Load(const char* scene) {
    ASSERT_TRUE(world.LoadScene(scene));
    world.Step(kFrame);
    world.Step(kFrame);
  }
  MusicManager& music() { return *MusicManager::instance(world); }
};

}  // namespace tritile::testing
