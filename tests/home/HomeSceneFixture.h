#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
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
  void Tap(const std::string& path) {
    Object(path).GetComponent<engine::Button>()->Click();
    Frames(2);
  }
};

}  // namespace tritile::tests_home
