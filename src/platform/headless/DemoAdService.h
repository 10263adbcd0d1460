#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdService.h"

namespace engine {
class Device;
}  // namespace engine

namespace tritile::platform {

struct DemoAdSettings {
  // Game seconds from Load to loaded (or failed).
  float loadSeconds = 1.0f;
  // Countdown of a full-screen ad; a rewarded ad pays when it runs out.
  float rewardedSeconds = 15.0f;
  float interstitialSeconds = 5.0f;
  engine::AdReward reward{1, "demo"};
  // Whether the network has an ad to give; without one every load fails
  // (a banner too), as when the network has no ad for the player.
  bool fills = true;
};

// Our own ad service: no network, no third party, the whole life cycle.
// Time moves only through Advance (the frame loop, or a test), so every
// countdown is in game seconds and a run is reproducible.
//
// Loading takes `loadSeconds` and fails when the device has no internet at
// that moment or the demo is told it has no ad to fill. A shown ad counts
// down and then closes by itself; a rewarded one reports its reward just
// before it closes. CloseAd is the viewer's close button: before the end it
// closes the ad without paying. The banner appears `loadSeconds` after
// ShowBanner, and not at all without internet or an ad to fill.
// Having no screen, it leaves drawing its ads to the game.
//
// Notifications are collected during Advance and sent after it has updated
// its own state, so a listener may load or show again from inside them.
class DemoAdService final : public engine::AdService {
 public:
  explicit DemoAdService(const engine::Device& device, DemoAdSettings settings = {});

  void Initialize() override { initialized_ = true; }
  void SetListener(engine::AdListener* listener) override { listener_ = listener; }
  void Advance(float seconds) override;

  void Load(engine::AdFormat format, std::string_view placement) override;
  bool IsReady(engine::AdFormat format, std::string_view placement) const override;
  bool Show(engine::AdFormat format, std::string_view placement) override;
  bool IsShowingFullScreen() const override { return showing_.has_value(); }

  void ShowBanner(std::string_view placement, engine::BannerSize size) override;
  void HideBanner() override { banner_.reset(); }

  // The demo has no screen: the game draws its ads.
  std::optional<engine::AdToDraw> FullScreenAdToDraw() const override;
  std::optional<engine::BannerSize> BannerToDraw() const override;
  void CloseFullScreenAd() override { CloseAd(); }

  // The viewer's close button on the showing ad; nothing when none shows.
  void CloseAd();
  // Ends the showing ad as if its countdown ran out now: a rewarded one
  // pays. Nothing when none shows.
  void FinishAd();
  // Whether loads from now on find an ad (DemoAdSettings::fills).
  void SetFills(bool fills) { settings_.fills = fills; }

  bool initialized() const { return initialized_; }
  const DemoAdSettings& settings() const { return settings_; }
  // The showing ad's format, placement and countdown left.
  std::optional<engine::AdFormat> ShowingFormat() const;
  std::string ShowingPlacement() const;
  float SecondsLeft() const;
  // A banner counts as visible once it has loaded.
  bool IsBannerVisible() const { return banner_ && banner_->loaded; }
  std::string BannerPlacement() const { return banner_ ? banner_->placement : std::string(); }
  std::optional<engine::BannerSize> ShownBannerSize() const;

 private:
  enum class SlotState { Loading, Ready };
  struct Slot {
    SlotState state = SlotState::Loading;
    double secondsLeft = 0.0;
  };
  struct Showing {
    engine::AdFormat format;
    std::string placement;
    double secondsLeft;
  };
  struct Banner {
    std::string placement;
    engine::BannerSize size;
    double secondsLeft;
    bool loaded;
  };
  enum class Event { Loaded, FailedToLoad, RewardEarned, Closed };
  struct Pending {
    Event event;
    engine::AdFormat format;
    std::string placement;
  };
  using SlotKey = std::pair<engine::AdFormat, std::string>;

  void Send(const Pending& pending) const;

  const engine::Device& device_;
  DemoAdSettings settings_;
  engine::AdListener* listener_ = nullptr;
  bool initialized_ = false;
  std::map<SlotKey, Slot> slots_;
  std::optional<Showing> showing_;
  std::optional<Banner> banner_;
};

}  // namespace tritile::platform
