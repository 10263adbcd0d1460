#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analytics/ZentuvaSDK.h"
#include "engine/World.h"
#include "foundation/ClockNow.h"
#include "foundation/FirstStartValues.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"

namespace tritile::testing {

// One run of the game on headless services, first started at the fake
// clock's start, so a test sets the player's age with AtAge. Small enough
// to make one per row of a table.
class AnalyticsGame {
 public:
  using Call = platform::RecordingAnalyticsBridge::Call;
  static constexpr std::int64_t kFirstOpen =
      static_cast<std::int64_t>(platform::FakeClock::kDefaultStart);

  explicit AnalyticsGame(bool withBridge = true)
      : world(Bundle(headless, withBridge)), save(world.Emplace<SaveStore>(headless.store)) {
    world.Emplace<GlobalVariables>();
    FirstStartValues::WriteMissing(save, ClockNow::Read(headless.clock));
  }

  // Seconds since the first start.
  void AtAge(std::int64_t seconds) {
    headless.clock.SetUtcTime(static_cast<double>(kFirstOpen + seconds));
  }

  // The instance as the first scene holds it, started by one frame.
  ZentuvaSDK& StartSdk() {
    auto& sdk = world.CreateObject("ZentuvaSDK").AddComponent<ZentuvaSDK>();
    world.Step(kFrame);
    return sdk;
  }

  // Runs whole frames of game time (a multiple of `frame`).
  void Play(double seconds, float frame = 1.0f) {
    for (auto frames = static_cast<long>(seconds / frame + 0.5); frames > 0; --frames) {
      world.Step(frame);
    }
  }

  std::vector<std::string> Attribution() const {
    return headless.analytics.EventNames(Call::SendAttributionEvent);
  }
  std::vector<std::string> Second() const {
    return headless.analytics.EventNames(Call::SendSecondAnalyticsEvent);
  }
  const std::vector<std::string>& Log() const { return headless.log.lines(); }

  static constexpr float kFrame = 1.0f / 60;

  platform::HeadlessServices headless{7};
  ::tests::ErrorLineGuard errors{headless.log};
  engine::World world;
  SaveStore& save;

 private:
  static engine::Services Bundle(platform::HeadlessServices& headless, bool withBridge) {
    engine::Services services = headless.services();
    if (!withBridge) services.analytics = nullptr;
    return services;
  }
};

}  // namespace tritile::testing
