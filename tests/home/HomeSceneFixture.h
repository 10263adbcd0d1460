#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "foundation/SaveStore.h"
#include "home/HomeRun.h"
#include "platform/headless/HeadlessServices.h"
#include "scenes/GameSetup.h"
#include "support/ErrorLineGuard.h"

namespace tritile::tests_home {

// The home scene on the headless services, with a few words for visits and
// taps.
class HomeSceneFixture : public ::testing::Test {
 protected:
  platform::HeadlessServices services{3};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};

  void SetUp() override { SetUpGame(world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      services.clock.Advance(1.0 / 60);
      world.Step(1.0f / 60);
    }
  }
  // A visit: the scene loads and its delayed tasks (the daily routine waits
  // 0.4 s) have run.
  void Visit() {
    world.LoadScene("HomeScene");
    Frames(40);
  }
  SaveStore& save() { return *world.Get<SaveStore>(); }
  HomeRun& run() { return *world.Get<HomeRun>(); }
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* found = world.Find(path);
    if (!found) ADD_FAILURE() << "no " << path;
    return found ? *found : *world.Find("Canvas");
  }
  bool Shown(const std::string& path) {
    engine::GameObject* found = world.Find(path);
    return found && found->activeInHierarchy();
  }
  // A finger on the middle of the object: the press must reach its button,
  // not something drawn over it or around it.
  void Tap(const std::string& path) {
    engine::GameObject& object = Object(path);
    const engine::Vec2 point = engine::PointerInput::CanvasPointOf(object);
    const engine::PointerHit hit = engine::PointerInput::Raycast(world, point);
    EXPECT_EQ(hit.receiver, &object) << "a tap on " << path << " went elsewhere";
    world.System<engine::PointerInput>(engine::FramePhase::Input).Press(point);
    Frames(2);
  }
};

}  // namespace tritile::tests_home
