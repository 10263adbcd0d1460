/*
 * Checks which milestone events go to the attribution and second analytics channels when a day is
 * visited or a level is won. Each table row sets the player's age in seconds since the first
 * start, calls the SDK and compares the names recorded on both channels. The record is cleared
 * before each call, so a row sees only its own events.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "AnalyticsGame.h"
#include "analytics/ZentuvaSDK.h"

namespace tritile {
namespace {

using testing::AnalyticsGame;
using Names = std::vector<std::string>;

constexpr std::int64_t kDay = 86400;

// Names in the order sent, one list per channel; {} means that neither channel gets anything.
struct Expected {
  Names attribution;
  Names second;
};

// The event's number is the count of whole days plus one: 2 * 86400 + 3600 s is two whole days and
// sends af_retention3.
TEST(RetentionTest, TheFirstVisitOfADaySendsThatDaysRetentionEvent) {
  struct Case {
    std::int64_t age;
    Expected sent;
  };
  const Case cases[] = {
      {0, {}},
      {kDay - 1, {}},
      {kDay, {{"af_retention2"}, {}}},
      {2 * kDay + 3600, {{"af_retention3"}, {}}},
      {3 * kDay, {{"af_retention4"}, {"af_retention4"}}},
      {4 * kDay, {{"af_retention5"}, {}}},
      {5 * kDay, {{"af_retention6"}, {}}},
      {6 * kDay + kDay - 1, {{"af_retention7"}, {}}},
      {7 * kDay, {}},
      {13 * kDay, {{"af_retention14"}, {}}},
      {14 * kDay, {}},
      {29 * kDay - 1, {}},
      {29 * kDay, {{"af_retention30"}, {}}},
      {30 * kDay - 1, {{"af_retention30"}, {}}},
      {30 * kDay, {}},
      {-kDay, {}},  // the clock was set back before the first start
  };
  // One run across the days, as a player keeps the game open past midnight.
  AnalyticsGame game;
  ZentuvaSDK& sdk = game.StartSdk();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    // Cleared before the frame, so an event sent by the frame itself would show up as an extra
    // name.
    game.headless.analytics.ClearRecord();
    game.AtAge(c.age);
    game.world.Step(AnalyticsGame::kFrame);
    sdk.LogUserRetention();
    EXPECT_EQ(game.Attribution(), c.sent.attribution);
    EXPECT_EQ(game.Second(), c.sent.second);
  }
}

// The day_1 events need an age below one day and the day_7 events one below seven: level 7 sends
// its pass event at 86399 s but only af_level7 at 86400 s.
TEST(LevelPassTest, WinningALevelSendsItsLevelAndEarlyPassEvents) {
  struct Case {
    std::int32_t level;
    std::int64_t age;
    Expected sent;
  };
  const Case cases[] = {
      {1, 0, {{"af_level1"}, {"af_level1"}}},
      {2, 0, {{"af_level2"}, {}}},
      {7, kDay - 1, {{"af_level7", "af_pass_lv_7_day_1"}, {"af_pass_lv_7_day_1"}}},
      {7, kDay, {{"af_level7"}, {}}},
      {11, 0, {{"af_level11"}, {"af_level11"}}},
      {17, 0, {{"af_level17", "af_pass_lv_17_day_1"}, {"af_pass_lv_17_day_1"}}},
      {20, 0, {{"af_level20"}, {}}},
      {21, 0, {}},
      {22, 0, {{"af_pass_lv_22_day_1"}, {"af_pass_lv_22_day_1"}}},
      {27, kDay, {}},
      {30, 0, {{"af_level30"}, {}}},
      {40, 0, {{"af_level40"}, {}}},
      {47, 0, {{"af_pass_lv_47_day_7"}, {"af_pass_lv_47_day_7"}}},
      {50, 0, {{"af_level50"}, {}}},
      {67, 7 * kDay - 1, {{"af_pass_lv_67_day_7"}, {"af_pass_lv_67_day_7"}}},
      {105, 7 * kDay - 1, {{"af_pass_lv_105_day_7"}, {"af_pass_lv_105_day_7"}}},
      {105, 7 * kDay, {}},
      {0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " at age " << c.age);
    AnalyticsGame game;
    ZentuvaSDK& sdk = game.StartSdk();
    // Drops what the SDK sent while starting.
    game.headless.analytics.ClearRecord();
    game.AtAge(c.age);
    sdk.LogLevelPass(c.level);
    EXPECT_EQ(game.Attribution(), c.sent.attribution);
    EXPECT_EQ(game.Second(), c.sent.second);
  }
}

}  // namespace
}  // namespace tritile
