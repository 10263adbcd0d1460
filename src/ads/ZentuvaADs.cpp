/*
 * Loads and shows rewarded videos, interstitials and the bottom banner through the engine's ad
 * service, and paces the interstitials. Awake registers this object as the service's listener,
 * Start initializes the service and loads the first video, and later notifications drive the
 * reloads. An earned reward travels from OnRewardEarned through pendingReward_ to Update, which
 * raises rewardFlag on the frame loop. Showing a video or interstitial pauses the music until the
 * reward is handled or the ad closes, except that the win-coin video leaves it paused.
 */
#include "ads/ZentuvaADs.h"

#include <exception>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "ads/AdUnits.h"
#include "ads/InterstitialRun.h"
#include "engine/services/AdService.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "presentation/audio/MusicManager.h"

namespace tritile {

namespace {

using engine::AdFormat;

// A failed video load is tried again after this long: without it a run that
// started offline would never offer a video again.
constexpr float kRewardedRetrySeconds = 10.0f;
// Players below this level never see an interstitial.
constexpr std::int32_t kLastLevelWithoutInterstitial = 10;

}  // namespace

// The listener is set here, ahead of the first Load in Start, so no notification of that load is
// missed. A copy that fails ClaimInstance registers nothing.
void ZentuvaADs::Awake() {
  if (!ClaimInstance()) return;
  Call("SetListener", [this](engine::AdService& ads) {
    ads.SetListener(this);
    return true;
  });
}

void ZentuvaADs::Start() {
  if (!isAdmobInited) {
    Call("Initialize", [](engine::AdService& ads) {
      ads.Initialize();
      return true;
    });
    isAdmobInited = true;
  }
  CreateAndLoadRewardedAd();
  interstitialCountdown = 60.0f;
  rewardFlag = false;
}

// Takes the parked reward out under the lock and handles it after the lock is released, so
// OnRewardEarned never waits for the music or trace work.
void ZentuvaADs::Update(float /*dt*/) {
  std::optional<engine::AdReward> reward;
  {
    std::lock_guard lock(pendingMutex_);
    reward.swap(pendingReward_);
  }
  if (reward) HandleUserEarnedReward(reward->amount, reward->type);
}

void ZentuvaADs::OnDestroy() {
  // Only the instance registered itself; a removed copy must not unhook it.
  if (instance(world()) != this) return;
  Call("SetListener", [](engine::AdService& ads) {
    ads.SetListener(nullptr);
    return true;
  });
}

void ZentuvaADs::CreateAndLoadRewardedAd() {
  Call("Load", [](engine::AdService& ads) {
    ads.Load(AdFormat::Rewarded, AdUnits::rewarded);
    return true;
  });
}

// The amount and type only reach the trace; what gets paid depends on rewardType, which must still
// hold the purpose of the video just watched.
void ZentuvaADs::HandleUserEarnedReward(int amount, std::string_view type) {
  Trace("[8.1] HandleRewardedAdRewarded event received for " + std::to_string(amount) + " " +
        std::string(type));
  if (rewardType != RewardType::rv_gamewin_coin) {
    if (MusicManager* music = MusicManager::instance(world())) music->ResumeMusic();
  }
  rewardFlag = true;
}

bool ZentuvaADs::checkRewardVideoReady() {
  const bool ready = Call("IsReady", [](engine::AdService& ads) {
    return ads.IsReady(AdFormat::Rewarded, AdUnits::rewarded);
  });
  Trace(std::string("[8.1] checkRewardVideoReady() - ") + (ready ? "loaded" : "not loaded"));
  return ready;
}

void ZentuvaADs::showRewardVideoWithAdScene() {
  const bool shown = Call("Show", [this](engine::AdService& ads) {
    if (!ads.IsReady(AdFormat::Rewarded, AdUnits::rewarded)) return false;
    // Cleared before Show, not after it, so a reward reported while Show is still running is kept.
    earnedSinceShow_ = false;
    return ads.Show(AdFormat::Rewarded, AdUnits::rewarded);
  });
  if (!shown) return;
  Trace(std::string("[8.1] showRewardVideoWithAdScene() - ") + RewardTypeName(rewardType));
  if (MusicManager* music = MusicManager::instance(world())) music->PauseMusic();
}

// Runs the occasion through its checks in order: first occasion of the run, win-coin skip,
// network, level, elapsed time. The load request comes before them, so an occasion that is skipped
// can still get an interstitial ready for a later one.
void ZentuvaADs::TriggerInterstitialAd(InterstitialType interstitialType) {
  Trace(std::string("[8.1] TriggerInterstitialAd(") + InterstitialTypeName(interstitialType) + ")");
  InterstitialRun* run = world().Get<InterstitialRun>();
  if (!world().services().ads || !run) {
    Trace("[8.1] TriggerInterstitialAd - no ad service, nothing to show");
    return;
  }
  const bool loaded = Call("IsReady", [](engine::AdService& ads) {
    return ads.IsReady(AdFormat::Interstitial, AdUnits::interstitial);
  });
  if (!loaded) {
    Trace("[8.1] TriggerInterstitialAd - no interstitial loaded, requesting one");
    RequestInterstitial();
  }
  if (run->stopInterstitialWhenFirstEnterGame) {
    run->stopInterstitialWhenFirstEnterGame = false;
    Trace("[8.1] TriggerInterstitialAd - first occasion since the game started, none shown");
    return;
  }
  // Each skip flag uses up one occasion of its own: with both set, the first call clears only the
  // first-enter flag and the second call clears this one.
  if (run->stopInterstitialAfterRewardVideo) {
    run->stopInterstitialAfterRewardVideo = false;
    Trace("[8.1] TriggerInterstitialAd - right after the win-coin video, none shown");
    return;
  }
  if (!Online()) {
    Trace("[8.1] TriggerInterstitialAd - no internet connection, none shown");
    return;
  }
  const SaveStore* save = world().Get<SaveStore>();
  const std::int32_t highestLevel = save ? save->GetInt(keys::HighestLevel) : 0;
  // Level 10 is still refused and 11 is the first to pass; a missing save counts as level 0 and is
  // refused too.
  if (highestLevel <= kLastLevelWithoutInterstitial) {
    Trace("[8.1] TriggerInterstitialAd - HighestLevel " + std::to_string(highestLevel) +
          " is 10 or less, none shown");
    return;
  }
  const std::int64_t secondsPassed = NowSeconds() - run->interstitialTimestamp;
  // With the countdown at 60, 60 seconds passed shows nothing and 61 goes on. A clock set back
  // gives a negative number, which is refused as well. On a fresh run the timestamp is the fixed
  // start value, so a current clock passes this check right away.
  if (static_cast<double>(interstitialCountdown) >= static_cast<double>(secondsPassed)) {
    Trace("[8.1] TriggerInterstitialAd - only " + std::to_string(secondsPassed) +
          " s since the last interstitial, none shown");
    return;
  }
  Trace("[8.1] TriggerInterstitialAd - " + std::to_string(secondsPassed) +
        " s since the last interstitial, showing one");
  showInterstitialADWithAdScene();
}

void ZentuvaADs::RequestInterstitial() {
  if (!Online()) {
    Trace("[8.1] RequestInterstitial() - no internet connection, nothing requested");
    return;
  }
  Trace("[8.1] RequestInterstitial() - loading an interstitial");
  Call("Load", [](engine::AdService& ads) {
    ads.Load(AdFormat::Interstitial, AdUnits::interstitial);
    return true;
  });
}

// Readiness is asked again because TriggerInterstitialAd gets here even when it found none loaded
// and has only just requested one.
void ZentuvaADs::showInterstitialADWithAdScene() {
  const bool loaded = Call("IsReady", [](engine::AdService& ads) {
    return ads.IsReady(AdFormat::Interstitial, AdUnits::interstitial);
  });
  if (!loaded) {
    Trace("[8.1] showInterstitialADWithAdScene() - interstitial is not loaded yet");
    return;
  }
  const bool shown = Call("Show", [](engine::AdService& ads) {
    return ads.Show(AdFormat::Interstitial, AdUnits::interstitial);
  });
  if (!shown) {
    Trace("[8.1] showInterstitialADWithAdScene() - interstitial could not be shown now");
    return;
  }
  Trace("[8.1] showInterstitialADWithAdScene() - interstitial shown");
  if (MusicManager* music = MusicManager::instance(world())) music->PauseMusic();
}

void ZentuvaADs::HandleOnAdClosed() {
  Trace("[8.1] HandleOnAdClosed event received");
  if (MusicManager* music = MusicManager::instance(world())) music->ResumeMusic();
  // The wait counts from the close, so time spent watching the ad does not use it up.
  if (InterstitialRun* run = world().Get<InterstitialRun>()) run->interstitialTimestamp = NowSeconds();
  RequestInterstitial();
}

void ZentuvaADs::showBottomADBannar() {
  Trace("[8.1] showBottomADBannar()");
  // The lambda still sees the old value of bannerView_, so an earlier banner is hidden before the
  // new one is asked for; the result is stored only afterwards.
  bannerView_ = Call("ShowBanner", [this](engine::AdService& ads) {
    if (bannerView_) ads.HideBanner();
    ads.ShowBanner(AdUnits::banner, engine::BannerSize::FullWidth);
    return true;
  });
}

void ZentuvaADs::HideBanner() {
  Trace("[8.1] HideBanner()");
  if (bannerView_) {
    Call("HideBanner", [](engine::AdService& ads) {
      ads.HideBanner();
      return true;
    });
  }
  bannerView_ = false;
}

void ZentuvaADs::OnAdLoaded(AdFormat format, std::string_view /*placement*/) {
  if (format == AdFormat::Rewarded) Trace("[8.1] HandleRewardedAdLoaded event received");
}

void ZentuvaADs::OnAdFailedToLoad(AdFormat format, std::string_view /*placement*/) {
  if (format != AdFormat::Rewarded) return;
  Trace("[8.1] HandleRewardedAdFailedToLoad event received, trying again later");
  // Dropping the earlier retry keeps at most one pending. Failed interstitials are not retried
  // here; the next TriggerInterstitialAd requests one.
  CancelInvoke(rewardedRetry_);
  rewardedRetry_ = Invoke([this] { CreateAndLoadRewardedAd(); }, kRewardedRetrySeconds);
}

void ZentuvaADs::OnAdClosed(AdFormat format, std::string_view /*placement*/) {
  if (format == AdFormat::Rewarded) {
    HandleRewardedAdClosed();
  } else {
    HandleOnAdClosed();
  }
}

void ZentuvaADs::OnRewardEarned(std::string_view /*placement*/, const engine::AdReward& reward) {
  // Set here rather than in Update because the close event may arrive before the next frame, and
  // HandleRewardedAdClosed must already know that the video was earned.
  earnedSinceShow_ = true;
  std::lock_guard lock(pendingMutex_);
  pendingReward_ = reward;
}

void ZentuvaADs::HandleRewardedAdClosed() {
  Trace("[8.1] HandleRewardedAdClosed event received");
  // A video closed before its end pays nothing; the music it paused comes
  // back here, as the reward would have brought it back.
  if (!earnedSinceShow_ && rewardType != RewardType::rv_gamewin_coin) {
    if (MusicManager* music = MusicManager::instance(world())) music->ResumeMusic();
  }
  CreateAndLoadRewardedAd();
}

bool ZentuvaADs::Online() const {
  const engine::Device* device = world().services().device;
  return device && device->IsInternetReachable();
}

std::int64_t ZentuvaADs::NowSeconds() const {
  const engine::Clock* clock = world().services().clock;
  return clock ? clock->UtcSeconds() : 0;
}

void ZentuvaADs::Trace(std::string_view line) const {
  if (const GlobalVariables* globals = world().Get<GlobalVariables>()) globals->PrintZentuvaLog(line);
}

// The operation name is used only in the trace. False may also be the call's own answer, so
// callers cannot tell a refusal from a failure.
bool ZentuvaADs::Call(const char* operation,
                      const std::function<bool(engine::AdService&)>& call) const {
  engine::AdService* ads = world().services().ads;
  if (!ads) return false;
  try {
    return call(*ads);
  } catch (const std::exception& error) {
    Trace(std::string("[8.1] catch error in ZentuvaADs! - ") + operation + " - e: " + error.what());
  } catch (...) {
    Trace(std::string("[8.1] catch error in ZentuvaADs! - ") + operation + " - e: unknown");
  }
  return false;
}

void ZentuvaADs::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["isAdmobInited"] = isAdmobInited;
  fields["interstitialCountdown"] = interstitialCountdown;
  fields["rewardType"] = RewardTypeName(rewardType);
  fields["rewardFlag"] = rewardFlag;
  fields["bannerView"] = bannerView_;
}

}  // namespace tritile
