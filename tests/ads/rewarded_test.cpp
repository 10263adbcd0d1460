#include <gtest/gtest.h>

#include <thread>

#include "AdsGame.h"
#include "ads/AdUnits.h"
#include "engine/services/AdListener.h"

namespace tritile {
namespace {

using testing::AdsGame;
using State = platform::RecordingMusicPlayer::State;

// The demo service's rewarded video runs 15 s.
constexpr double kWholeVideo = 16;

// The reward notification gives the music back for every purpose but the
// win-coin video, and always raises the flag for the dispatchers.
TEST(RewardedVideo, WatchedToTheEndRaisesTheFlagAndResumesMusicButForTheWinCoins) {
  for (int value = 0; value <= 13; ++value) {
    const auto purpose = static_cast<RewardType>(value);
    SCOPED_TRACE(RewardTypeName(purpose));
    AdsGame game;
    game.Play(1.5);
    ASSERT_TRUE(game.ads->checkRewardVideoReady());
    game.ads->rewardType = purpose;
    game.ads->showRewardVideoWithAdScene();
    EXPECT_EQ(game.music(), State::Paused);
    EXPECT_FALSE(game.ads->rewardFlag);

    game.Play(kWholeVideo);
    EXPECT_TRUE(game.ads->rewardFlag);
    EXPECT_EQ(game.music(), purpose == RewardType::rv_gamewin_coin ? State::Paused : State::Playing);
    EXPECT_TRUE(game.LogHas("[8.1] HandleRewardedAdRewarded event received for 1 demo"));
  }
}

// Closed early: no flag, the music comes back, and the next video loads.
TEST(RewardedVideo, ClosedEarlyRaisesNoFlagAndTheNextOneLoads) {
  AdsGame game;
  game.Play(1.5);
  game.ads->rewardType = RewardType::rv_revive;
  game.ads->showRewardVideoWithAdScene();
  game.Play(5);
  game.headless.ads.CloseAd();
  game.Play(kWholeVideo);
  EXPECT_FALSE(game.ads->rewardFlag);
  EXPECT_EQ(game.music(), State::Playing);
  EXPECT_TRUE(game.LogHas("[8.1] HandleRewardedAdClosed event received"));
  EXPECT_TRUE(game.ads->checkRewardVideoReady());
}

TEST(RewardedVideo, NothingLoadedShowsNothingAndGrantsNothing) {
  AdsGame game;
  game.Play(0.25);  // still loading
  EXPECT_FALSE(game.ads->checkRewardVideoReady());
  EXPECT_TRUE(game.LogHas("[8.1] checkRewardVideoReady() - not loaded"));
  game.ads->showRewardVideoWithAdScene();
  EXPECT_FALSE(game.headless.ads.IsShowingFullScreen());
  EXPECT_EQ(game.music(), State::Playing);
  game.Play(kWholeVideo);
  EXPECT_FALSE(game.ads->rewardFlag);
}

// A run that starts offline gets its video once the network is back,
// without waiting for a close that can never come.
TEST(RewardedVideo, AFailedLoadIsTriedAgain) {
  AdsGame game(30, false);
  game.Play(2);
  EXPECT_FALSE(game.ads->checkRewardVideoReady());
  game.headless.device.SetInternetReachable(true);
  game.Play(11);
  EXPECT_TRUE(game.ads->checkRewardVideoReady());
}

// A service may report the reward from its own thread: the gateway only
// parks it, and the flag and the music follow on the frame loop.
TEST(RewardedVideo, ARewardFromAnotherThreadIsHandledInTheNextFrame) {
  AdsGame game;
  game.Play(1.5);
  game.ads->rewardType = RewardType::rv_booster_hint;
  game.ads->showRewardVideoWithAdScene();
  engine::AdListener& listener = *game.ads;
  std::thread service([&] { listener.OnRewardEarned(AdUnits::rewarded, {2, "coins"}); });
  service.join();
  EXPECT_FALSE(game.ads->rewardFlag);
  EXPECT_EQ(game.music(), State::Paused);
  game.Play(0.25);
  EXPECT_TRUE(game.ads->rewardFlag);
  EXPECT_EQ(game.music(), State::Playing);
  EXPECT_TRUE(game.LogHas("[8.1] HandleRewardedAdRewarded event received for 2 coins"));
}

// A second copy, as a scene loaded again would bring, leaves and does not
// unhook the instance from the service.
TEST(RewardedVideo, ACopyLeavesAndTheInstanceKeepsHearingTheService) {
  AdsGame game;
  {
    engine::World::BuildScope scope(game.world);
    game.world.CreateObject("ZentuvaADs").AddComponent<ZentuvaADs>();
  }
  game.Play(1.5);
  EXPECT_EQ(ZentuvaADs::Instance(game.world), game.ads);
  game.ads->showRewardVideoWithAdScene();
  game.Play(kWholeVideo);
  EXPECT_TRUE(game.ads->rewardFlag);
}

TEST(RewardedVideo, StartInitialisesTheServiceOnce) {
  AdsGame game;
  EXPECT_FALSE(game.headless.ads.initialized());
  game.Play(0.25);
  EXPECT_TRUE(game.headless.ads.initialized());
  EXPECT_TRUE(game.ads->isAdmobInited);
  EXPECT_EQ(game.ads->interstitialCountdown, 60.0f);
}

}  // namespace
}  // namespace tritile
