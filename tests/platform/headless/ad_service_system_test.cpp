/*
 * Checks that ads make progress through the system registered in a world, and when in a frame the
 * game learns of it. The tests step a world over headless services; a listener and a component
 * each note the frame in which the ad turned up, and the two are compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/World.h"
#include "engine/services/AdListener.h"
#include "engine/services/AdServiceSystem.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"

namespace tritile::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Notes the frame in which the rewarded ad came in.
class LoadedFrame : public engine::AdListener {
 public:
  explicit LoadedFrame(const engine::World& world) : world_(world) {}
  void OnAdLoaded(engine::AdFormat, std::string_view) override { frame = world_.frameCount(); }
  void OnAdFailedToLoad(engine::AdFormat, std::string_view) override {}
  void OnAdClosed(engine::AdFormat, std::string_view) override {}
  void OnRewardEarned(std::string_view, const engine::AdReward&) override {}

  std::optional<std::uint64_t> frame;

 private:
  const engine::World& world_;
};

// Notes the first frame in which its Update finds the ad ready.
struct ReadyWatcher : engine::Component {
  void Update(float) override {
    if (!frame && world().services().ads->IsReady(engine::AdFormat::Rewarded, "rv")) frame = world().frameCount();
  }
  std::optional<std::uint64_t> frame;
};

class AdServiceSystemTest : public testing::Test {
 protected:
  void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) world.Step(kFrame);
  }

  // The world is built from these services, so they have to be declared before it; they also
  // outlive it, as members are destroyed in reverse order.
  HeadlessServices headless{1u};
  ::tests::ErrorLineGuard errors{headless.log};
  engine::World world{headless.services()};
};

TEST_F(AdServiceSystemTest, AdsMoveOnOnlyInAWorldThatRegisteredTheSystem) {
  headless.ads.Load(engine::AdFormat::Rewarded, "rv");
  RunFor(2.0f);
  EXPECT_FALSE(headless.ads.IsReady(engine::AdFormat::Rewarded, "rv"));

  // No second Load is made: the request from before was still waiting and completes once the
  // system runs.
  world.System<engine::AdServiceSystem>(engine::FramePhase::Services);
  RunFor(2.0f);
  EXPECT_TRUE(headless.ads.IsReady(engine::AdFormat::Rewarded, "rv"));
}

TEST_F(AdServiceSystemTest, TheGameSeesALoadedAdInTheFrameItArrives) {
  world.System<engine::AdServiceSystem>(engine::FramePhase::Services);
  LoadedFrame listener(world);
  headless.ads.SetListener(&listener);
  auto& watcher = world.CreateObject("Watcher").AddComponent<ReadyWatcher>();
  headless.ads.Load(engine::AdFormat::Rewarded, "rv");
  RunFor(2.0f);
  ASSERT_TRUE(listener.frame);
  // Equal frames mean the ad came in before the watcher's Update ran; otherwise the watcher would
  // see it a frame later.
  EXPECT_EQ(watcher.frame, listener.frame);
  // The listener is a local and dies before the fixture's services, so it is taken out first.
  headless.ads.SetListener(nullptr);
}

}  // namespace
}  // namespace tritile::platform
