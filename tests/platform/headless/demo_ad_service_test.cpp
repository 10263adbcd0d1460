/*
 * Drives the demo ad service with hand-fed time and checks its loads, full-screen ads, rewards and
 * banners. Load and ShowBanner only start a request; Advance runs the load time out, after which
 * an ad is ready or a banner visible. Show uses up a ready ad, which then ends by its countdown,
 * by a finish call or by a close call. One listener turns notifications into text so that their
 * order can be compared, and another calls back into the service from inside them. The fake device
 * decides whether there is a network.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/AdListener.h"
#include "platform/headless/DemoAdService.h"
#include "platform/headless/FakeDevice.h"

namespace tritile::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Writes every notification as one text, in order.
class ListenerLog : public engine::AdListener {
 public:
  void OnAdLoaded(engine::AdFormat format, std::string_view placement) override {
    // The placement is copied into the text, so the event does not depend on the view once the
    // notification returns.
    events.push_back(Name(format) + " loaded " + std::string(placement));
  }
  void OnAdFailedToLoad(engine::AdFormat format, std::string_view placement) override {
    events.push_back(Name(format) + " failed " + std::string(placement));
  }
  void OnAdClosed(engine::AdFormat format, std::string_view placement) override {
    events.push_back(Name(format) + " closed " + std::string(placement));
  }
  void OnRewardEarned(std::string_view placement, const engine::AdReward& reward) override {
    // A reward of 3 coins on "rv" becomes "reward rv 3 coins".
    events.push_back("reward " + std::string(placement) + " " + std::to_string(reward.amount) +
                     " " + reward.type);
  }

  std::vector<std::string> events;

 private:
  static std::string Name(engine::AdFormat format) {
    // Whatever is not Rewarded is written as interstitial, so a further format would need its own
    // name here.
    return format == engine::AdFormat::Rewarded ? "rewarded" : "interstitial";
  }
};

class DemoAdServiceTest : public testing::Test {
 protected:
  // The body runs after all members are built, so the listener can be passed although it is
  // declared last.
  DemoAdServiceTest() { ads.SetListener(&listener); }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) ads.Advance(kFrame);
  }
  // Loads the placement and waits until its load time is over.
  void LoadNow(engine::AdFormat format, const char* placement) {
    ads.Load(format, placement);
    // One step of exactly the load time is enough; a load that fails is reported within it too.
    ads.Advance(settings.loadSeconds);
  }

  // The order of these members matters: ads is built from device and settings, so both must be
  // declared before it.
  FakeDevice device;
  // Loading takes 0.5 s, a rewarded ad runs 15 s, an interstitial 5 s, and the reward is 3 coins.
  DemoAdSettings settings{0.5f, 15.0f, 5.0f, {3, "coins"}};
  DemoAdService ads{device, settings};
  ListenerLog listener;
};

TEST_F(DemoAdServiceTest, LoadingTakesItsTimeAndNeverAnswersFromInsideLoad) {
  ads.Load(engine::AdFormat::Rewarded, "rv");
  EXPECT_FALSE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));
  // A step of no time must deliver nothing, and 0.49 s is still short of 0.5 s; the next 0.01 s
  // completes the load.
  ads.Advance(0.0f);
  ads.Advance(0.49f);
  EXPECT_TRUE(listener.events.empty());
  ads.Advance(0.01f);
  EXPECT_TRUE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));
  // Readiness belongs to the pair of format and placement, so neither half alone finds the ad.
  EXPECT_FALSE(ads.IsReady(engine::AdFormat::Interstitial, "rv"));
  EXPECT_FALSE(ads.IsReady(engine::AdFormat::Rewarded, "other"));
  EXPECT_EQ(listener.events, (std::vector<std::string>{"rewarded loaded rv"}));

  // A second load of a loaded placement keeps the ad and says nothing.
  ads.Load(engine::AdFormat::Rewarded, "rv");
  ads.Advance(1.0f);
  EXPECT_TRUE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));
  EXPECT_EQ(listener.events.size(), 1u);
}

TEST_F(DemoAdServiceTest, RewardedAdWatchedToTheEndPaysThenCloses) {
  LoadNow(engine::AdFormat::Rewarded, "rv");
  // The load notification is dropped here so that the later comparison holds only what showing the
  // ad caused.
  listener.events.clear();
  ASSERT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  EXPECT_TRUE(ads.IsShowingFullScreen());
  EXPECT_FALSE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));  // showing used it up

  // 15 s at 60 frames a second is 900 frames. After 899 the ad must still run, and the 900th must
  // end it, although 1/60 has no exact float value.
  RunFrames(15 * 60 - 1);
  EXPECT_TRUE(listener.events.empty());
  EXPECT_GT(ads.SecondsLeft(), 0.0f);
  RunFrames(1);
  // The reward comes before the close, so a game that acts on the close already knows whether it
  // was paid.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"reward rv 3 coins", "rewarded closed rv"}));
  EXPECT_FALSE(ads.IsShowingFullScreen());
  EXPECT_FALSE(ads.Show(engine::AdFormat::Rewarded, "rv"));  // must be loaded again
}

TEST_F(DemoAdServiceTest, ClosingEarlyPaysNothing) {
  LoadNow(engine::AdFormat::Rewarded, "rv");
  listener.events.clear();
  ASSERT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  ads.Advance(14.9f);
  ads.CloseAd();
  // This step is longer than the 0.1 s that was left, so a countdown still running after the close
  // would show up as a late reward.
  ads.Advance(30.0f);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"rewarded closed rv"}));
  EXPECT_FALSE(ads.IsShowingFullScreen());
}

TEST_F(DemoAdServiceTest, InterstitialCountsDownAndClosesWithoutReward) {
  LoadNow(engine::AdFormat::Interstitial, "int");
  listener.events.clear();
  // The loaded ad is an interstitial, so asking for a rewarded one is refused, and the refusal
  // leaves the ad ready for the next line.
  EXPECT_FALSE(ads.Show(engine::AdFormat::Rewarded, "int"));
  ASSERT_TRUE(ads.Show(engine::AdFormat::Interstitial, "int"));
  EXPECT_EQ(ads.ShowingFormat(), engine::AdFormat::Interstitial);
  EXPECT_EQ(ads.ShowingPlacement(), "int");
  ads.Advance(4.0f);
  // 5 s minus the 4 s already run leaves 1 s.
  EXPECT_FLOAT_EQ(ads.SecondsLeft(), 1.0f);
  ads.Advance(1.0f);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"interstitial closed int"}));
}

// Having no screen, the demo tells the game what to draw, and the game's
// finish and close buttons end the ad, paid or not.
TEST_F(DemoAdServiceTest, TheGameDrawsItsAdsAndEndsThemPaidOrNot) {
  EXPECT_EQ(ads.FullScreenAdToDraw(), std::nullopt);
  LoadNow(engine::AdFormat::Rewarded, "rv");
  listener.events.clear();
  ASSERT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  ads.Advance(5.0f);
  const auto drawn = ads.FullScreenAdToDraw();
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->format, engine::AdFormat::Rewarded);
  // 15 s minus 5 s. The drawn ad carries the time left, so the game needs no countdown of its own.
  EXPECT_FLOAT_EQ(drawn->secondsLeft, 10.0f);
  // Finishing pays at once with 10 s still to run, and both notifications arrive without another
  // Advance.
  ads.FinishAd();
  EXPECT_EQ(listener.events, (std::vector<std::string>{"reward rv 3 coins", "rewarded closed rv"}));

  LoadNow(engine::AdFormat::Rewarded, "rv");
  listener.events.clear();
  ASSERT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  ads.CloseFullScreenAd();
  EXPECT_EQ(listener.events, (std::vector<std::string>{"rewarded closed rv"}));
  EXPECT_EQ(ads.FullScreenAdToDraw(), std::nullopt);
}

// A network with no ad to give: every load fails, the banner never comes.
TEST_F(DemoAdServiceTest, WithoutFillNothingLoadsEvenOnline) {
  ads.SetFills(false);
  // The device is still online here, so the failure comes from the missing fill alone.
  LoadNow(engine::AdFormat::Interstitial, "int");
  ads.ShowBanner("banner", engine::BannerSize::FullWidth);
  ads.Advance(settings.loadSeconds);
  // Only the interstitial is reported; a banner that fails to load sends the listener nothing.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"interstitial failed int"}));
  EXPECT_EQ(ads.BannerToDraw(), std::nullopt);
  ads.SetFills(true);
  ads.ShowBanner("banner", engine::BannerSize::FullWidth);
  ads.Advance(settings.loadSeconds);
  EXPECT_EQ(ads.BannerToDraw(), engine::BannerSize::FullWidth);
}

TEST_F(DemoAdServiceTest, OnlyOneFullScreenAdAtATime) {
  LoadNow(engine::AdFormat::Rewarded, "rv");
  LoadNow(engine::AdFormat::Interstitial, "int");
  ASSERT_TRUE(ads.Show(engine::AdFormat::Interstitial, "int"));
  // A refused Show must not use up the rewarded ad: it stays ready and can be shown once the
  // interstitial is closed.
  EXPECT_FALSE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  EXPECT_TRUE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));
  ads.CloseAd();
  EXPECT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
}

TEST_F(DemoAdServiceTest, WithoutNetworkNothingLoadsAndLoadedAdsStay) {
  LoadNow(engine::AdFormat::Rewarded, "rv");
  // The rewarded ad was loaded before the network went, and losing the network must not take it
  // away.
  device.SetInternetReachable(false);
  listener.events.clear();
  ads.Load(engine::AdFormat::Interstitial, "int");
  ads.ShowBanner("banner", engine::BannerSize::FullWidth);
  // 10 s is far beyond the 0.5 s load time, so a banner still hidden afterwards is not merely
  // late.
  ads.Advance(10.0f);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"interstitial failed int"}));
  EXPECT_FALSE(ads.IsReady(engine::AdFormat::Interstitial, "int"));
  EXPECT_FALSE(ads.IsBannerVisible());
  EXPECT_TRUE(ads.IsReady(engine::AdFormat::Rewarded, "rv"));

  // Back online, a new request loads.
  device.SetInternetReachable(true);
  LoadNow(engine::AdFormat::Interstitial, "int");
  EXPECT_TRUE(ads.IsReady(engine::AdFormat::Interstitial, "int"));
}

TEST_F(DemoAdServiceTest, BannerAppearsOnceLoadedAndIsReplacedOrHidden) {
  ads.ShowBanner("bottom", engine::BannerSize::FullWidth);
  EXPECT_FALSE(ads.IsBannerVisible());
  ads.Advance(settings.loadSeconds);
  EXPECT_TRUE(ads.IsBannerVisible());
  EXPECT_EQ(ads.ShownBannerSize(), engine::BannerSize::FullWidth);

  ads.ShowBanner("plain", engine::BannerSize::Standard);
  // The old banner goes as soon as another is requested, so for one load time none is visible.
  EXPECT_FALSE(ads.IsBannerVisible());  // the new one loads first
  ads.Advance(settings.loadSeconds);
  EXPECT_EQ(ads.BannerPlacement(), "plain");
  EXPECT_EQ(ads.ShownBannerSize(), engine::BannerSize::Standard);

  ads.HideBanner();
  EXPECT_FALSE(ads.IsBannerVisible());
  // With no banner the placement is the empty text, not the last one shown.
  EXPECT_EQ(ads.BannerPlacement(), "");
  EXPECT_TRUE(listener.events.empty());  // banners are not full-screen ads
}

// The game loads the next ad from the close notification and may show it
// straight from a load notification.
class ReloadingListener : public engine::AdListener {
 public:
  explicit ReloadingListener(DemoAdService& service) : ads(service) {}
  void OnAdLoaded(engine::AdFormat format, std::string_view placement) override {
    // This works only if the service has already marked the ad ready when it notifies.
    if (showOnLoad) shown = ads.Show(format, placement);
  }
  void OnAdClosed(engine::AdFormat format, std::string_view placement) override {
    ++closes;
    // The service must be done with the closed ad before it notifies, since this call starts a new
    // load for the same placement.
    ads.Load(format, placement);
  }
  void OnRewardEarned(std::string_view, const engine::AdReward&) override { rewardFlag = true; }

  DemoAdService& ads;
  bool showOnLoad = false;
  bool shown = false;
  bool rewardFlag = false;
  int closes = 0;
};

TEST_F(DemoAdServiceTest, ListenerMayCallTheServiceFromItsNotifications) {
  ReloadingListener reloading(ads);
  ads.SetListener(&reloading);
  LoadNow(engine::AdFormat::Rewarded, "rv");
  ASSERT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  ads.Advance(15.0f);
  EXPECT_TRUE(reloading.rewardFlag);
  EXPECT_EQ(reloading.closes, 1);

  // The close above has already requested "rv" again. The flag is set before that load time runs
  // out, so the ad is shown from inside the load notification.
  reloading.showOnLoad = true;
  ads.Advance(settings.loadSeconds);
  EXPECT_TRUE(reloading.shown);
  EXPECT_TRUE(ads.IsShowingFullScreen());
  ads.CloseAd();
  // The second close comes from the ad that the notification itself put on screen.
  EXPECT_EQ(reloading.closes, 2);
}

TEST(DemoAdServiceSetup, InitializeIsRememberedAndNoListenerIsFine) {
  FakeDevice device;
  // Built without settings, so the waits below read the service's own times instead of fixed
  // numbers.
  DemoAdService ads(device);
  EXPECT_FALSE(ads.initialized());
  ads.Initialize();
  // A second call must change nothing.
  ads.Initialize();
  EXPECT_TRUE(ads.initialized());
  // From here the load, the reward and the close all happen with no listener set.
  ads.Load(engine::AdFormat::Rewarded, "rv");
  ads.Advance(ads.settings().loadSeconds);
  ASSERT_TRUE(ads.Show(engine::AdFormat::Rewarded, "rv"));
  ads.Advance(ads.settings().rewardedSeconds);
  EXPECT_FALSE(ads.IsShowingFullScreen());
}

}  // namespace
}  // namespace tritile::platform
