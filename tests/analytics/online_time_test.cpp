/*
 * Checks how foreground time adds up in userOnlineSec and when it sends the 41-minute event.
 * Frames lengthen the running session, and a focus loss or pause ends it and adds its whole
 * seconds to the save. The event goes out once the total is above 2460 s, on both channels and a
 * single time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "AnalyticsGame.h"
#include "analytics/ZentuvaSDK.h"
#include "foundation/SaveKeys.h"

namespace tritile {
namespace {

using testing::AnalyticsGame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A started game whose launch event is out of the way.
class OnlineTimeTest : public ::testing::Test {
 protected:
  OnlineTimeTest() : sdk(game.StartSdk()) { game.headless.analytics.ClearRecord(); }

  // One foreground session of `seconds` ending in a focus loss.
  void Session(double seconds) {
    // Half-second frames are exact in a float, so 1230.5 s is 2461 frames without rounding.
    sdk.OnApplicationFocus(true);
    game.Play(seconds, 0.5f);
    sdk.OnApplicationFocus(false);
  }
  std::int32_t OnlineSeconds() const { return game.save.GetInt(keys::userOnlineSec); }

  // Must stay declared before sdk, which the constructor initialises from it.
  AnalyticsGame game;
  ZentuvaSDK& sdk;
};

TEST_F(OnlineTimeTest, FortyOneMinutesOfFramesSendTheEventOnce) {
  // Real frames: summing 1/60 s into a float loses seconds over 41 minutes.
  sdk.OnApplicationFocus(false);
  // Losing and regaining the focus begins a new session, so the frame that started the SDK is not
  // counted.
  sdk.OnApplicationFocus(true);
  game.Play(2461.0, AnalyticsGame::kFrame);
  sdk.OnApplicationFocus(false);
  EXPECT_EQ(OnlineSeconds(), 2461);
  EXPECT_THAT(game.Attribution(), ElementsAre("af_online_41_min_day_1"));
  EXPECT_THAT(game.Second(), ElementsAre("af_online_41_min_day_1"));
  EXPECT_EQ(game.save.GetString(keys::Sent_online_41_min_day_1), "yes");

  Session(600);
  // Once the event is sent the total stands still: 600 s more add nothing.
  EXPECT_EQ(OnlineSeconds(), 2461);
  EXPECT_EQ(game.Attribution().size(), 1u);
}

TEST_F(OnlineTimeTest, SessionsAddTheirWholeSecondsAnd2460IsNotEnough) {
  Session(1230.5);
  Session(1230.5);
  // Each session drops its half second: 1230 + 1230 = 2460, not 2461.
  EXPECT_EQ(OnlineSeconds(), 2460);
  EXPECT_THAT(game.Attribution(), IsEmpty());
  EXPECT_EQ(game.save.GetString(keys::Sent_online_41_min_day_1), "no");

  Session(1.0);
  EXPECT_EQ(OnlineSeconds(), 2461);
  EXPECT_THAT(game.Attribution(), ElementsAre("af_online_41_min_day_1"));
}

TEST_F(OnlineTimeTest, OneChangeReportedAsFocusAndPauseCountsOnce) {
  sdk.OnApplicationFocus(true);
  game.Play(100);
  sdk.OnApplicationPause(true);
  sdk.OnApplicationFocus(false);
  // The pause has already ended the session, so the focus loss after it adds nothing.
  EXPECT_EQ(OnlineSeconds(), 100);

  // Time in the background is not foreground time.
  game.Play(300);
  sdk.OnApplicationFocus(true);
  sdk.OnApplicationPause(false);
  game.Play(50);
  sdk.OnApplicationFocus(false);
  sdk.OnApplicationPause(true);
  EXPECT_EQ(OnlineSeconds(), 150);
}

TEST(OnlineTimeWindowTest, OnlyFocusLossesInTheFirstTwoDaysAdd) {
  struct Case {
    std::int64_t ageAtLoss;
    std::int32_t added;
  };
  // The window closes at 2 * 86400 = 172800 s. AtAge moves only the clock; the 100 s come from the
  // frames played.
  const Case cases[] = {{0, 100}, {172799, 100}, {172800, 0}, {400000, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ageAtLoss);
    AnalyticsGame game;
    ZentuvaSDK& sdk = game.StartSdk();
    // A loss that counts gives 2500, enough to send the event as well.
    game.save.SetInt(keys::userOnlineSec, 2400);
    game.Play(100);
    game.AtAge(c.ageAtLoss);
    sdk.OnApplicationFocus(false);
    EXPECT_EQ(game.save.GetInt(keys::userOnlineSec), 2400 + c.added);
    EXPECT_EQ(game.Second().size(), c.added > 0 ? 1u : 0u);
  }
}

}  // namespace
}  // namespace tritile
