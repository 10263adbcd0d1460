#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "ads/InterstitialType.h"
#include "ads/RewardType.h"
#include "engine/SharedInstance.h"
#include "engine/TaskId.h"
#include "engine/services/AdListener.h"

namespace engine {
class AdService;
}

namespace tritile {

// The game's one gateway to the ad service, shared for the whole run: it
// keeps a rewarded video and an interstitial loaded, shows the bottom
// banner where a scene asks for it, and decides when an interstitial may
// interrupt the player.
//
// A feature that wants to pay for a video sets `rewardType`, then calls
// showRewardVideoWithAdScene(). When the viewer has watched it to the end
// the gateway only raises `rewardFlag`; the dispatcher of the scene that
// owns the purpose sees the flag in its next frame, clears it and grants
// the reward. A video closed early raises nothing.
//
// Every decision leaves a trace line starting with "[8.1] " in the debug
// log, so a player's report of "an ad showed / did not show" can be read
// back step by step.
class ZentuvaADs final : public engine::SharedInstance<ZentuvaADs>, public engine::AdListener {
 public:
  static ZentuvaADs* Instance(const engine::World& world) { return instance(world); }

  bool isAdmobInited = false;
  // Seconds that must pass after an interstitial closed before the next
  // one; an interstitial needs strictly more.
  float interstitialCountdown = 60.0f;
  // The purpose of the rewarded video shown last.
  RewardType rewardType = RewardType::rv_treasure_box;
  // A reward was earned and not granted yet.
  bool rewardFlag = false;

  // Rewarded video.
  void CreateAndLoadRewardedAd();
  // The service says the viewer watched to the end. The win-coin video
  // leaves the music paused, since the win panel's coin count plays next;
  // every other purpose gives the music back.
  void HandleUserEarnedReward(int amount, std::string_view type);
  bool checkRewardVideoReady();
  // Shows the loaded video for the `rewardType` the caller set; nothing
  // when none is loaded.
  void showRewardVideoWithAdScene();

  // Interstitial.
  void TriggerInterstitialAd(InterstitialType interstitialType);
  void RequestInterstitial();
  void showInterstitialADWithAdScene();
  void HandleOnAdClosed();

  // Bottom banner, across the full width of the screen.
  void showBottomADBannar();
  void HideBanner();
  // Whether a banner of ours was asked for and not hidden since.
  bool IsBannerShown() const { return bannerView_; }

  std::string TypeName() const override { return "ZentuvaADs"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  // Notifications of the service.
  void OnAdLoaded(engine::AdFormat format, std::string_view placement) override;
  void OnAdFailedToLoad(engine::AdFormat format, std::string_view placement) override;
  void OnAdClosed(engine::AdFormat format, std::string_view placement) override;
  void OnRewardEarned(std::string_view placement, const engine::AdReward& reward) override;

  void HandleRewardedAdClosed();
  bool Online() const;
  std::int64_t NowSeconds() const;
  void Trace(std::string_view line) const;
  // Runs one call of the ad service; a missing service answers false, and
  // a call that throws costs a trace line and answers false too, so a
  // failing service never stops the game.
  bool Call(const char* operation, const std::function<bool(engine::AdService&)>& call) const;

  bool bannerView_ = false;
  engine::TaskId rewardedRetry_{};
  // The reward notification may come from the service's own thread: it is
  // parked here and handled in the next Update, on the frame loop.
  mutable std::mutex pendingMutex_;
  std::optional<engine::AdReward> pendingReward_;
  std::atomic<bool> earnedSinceShow_{false};
};

}  // namespace tritile
