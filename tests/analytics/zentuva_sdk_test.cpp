/*
 * Checks the analytics SDK from the outside: what it logs, what reaches the bridge and what it
 * leaves in the save. Each case builds its own AnalyticsGame, starts the SDK through StartSdk()
 * and reads the log lines, the attribution names or the bridge records with their JSON. Starting
 * already logs and sends, so tests of a later call clear those traces first or count the launch
 * in. The last two tests share one table of calls to show that a failing or absent bridge costs
 * log lines and no exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AnalyticsGame.h"
#include "analytics/ZentuvaReqDataLevelStart.h"
#include "analytics/ZentuvaSDK.h"
#include "foundation/SaveKeys.h"

namespace tritile {
namespace {

using testing::AnalyticsGame;
using ::testing::ElementsAre;
using Call = AnalyticsGame::Call;
using Names = std::vector<std::string>;

// The saved number belongs to the next launch: this start reports session 1 and leaves 2 behind.
TEST(ZentuvaSDKTest, StartLogsAroundTheBridgeCheckAndCountsTheLaunch) {
  AnalyticsGame game;
  game.StartSdk();
  EXPECT_THAT(game.Log(), ElementsAre("[Zentuva] 我开始进行SDKBridge的Start()了",
                                      "[Zentuva] 我完成SDKBridge的Start()了",
                                      "[sendAppsFlyerEvent] af_session_1"));
  EXPECT_THAT(game.Attribution(), ElementsAre("af_session_1"));
  EXPECT_EQ(game.save.GetInt(keys::userTotoalSessions), 2);
}

TEST(ZentuvaSDKTest, ACopyBroughtByALaterSceneRemovesItselfAndCountsNothing) {
  AnalyticsGame game;
  ZentuvaSDK& first = game.StartSdk();
  game.world.CreateObject("ZentuvaSDK").AddComponent<ZentuvaSDK>();
  // Three frames give the copy time to start and remove itself; had it counted as a launch, the
  // saved number would be 3 and not 2.
  game.Play(3 * AnalyticsGame::kFrame, AnalyticsGame::kFrame);
  EXPECT_EQ(ZentuvaSDK::Instance(game.world), &first);
  EXPECT_EQ(game.world.FindAll("ZentuvaSDK").size(), 1u);
  EXPECT_EQ(game.save.GetInt(keys::userTotoalSessions), 2);
  EXPECT_THAT(game.Attribution(), ElementsAre("af_session_1"));
}

TEST(ZentuvaSDKTest, LaunchCountSendsItsMilestonesAndAlwaysGrows) {
  struct Case {
    std::int32_t launch;  // 0: the key is missing
    std::int64_t age;
    Names sent;
  };
  // Launch 17 depends on the age as well: 604799 / 86400 gives 6 whole days, which is day 7 and
  // sends, while one second more is day 8 and sends nothing. Launch 50 sends even at a great age.
  const Case cases[] = {
      {0, 0, {"af_session_1"}},
      {1, 0, {"af_session_1"}},
      {10, 0, {"af_session_10"}},
      {11, 0, {}},
      {17, 604799, {"af_session_17_day_7"}},
      {17, 604800, {}},  // day 8
      {18, 0, {}},
      {20, 0, {"af_session_20"}},
      {30, 0, {"af_session_30"}},
      {40, 0, {"af_session_40"}},
      {50, 9999999, {"af_session_50"}},
      {51, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "launch " << c.launch << " at age " << c.age);
    AnalyticsGame game;
    game.AtAge(c.age);
    if (c.launch > 0) {
      game.save.SetInt(keys::userTotoalSessions, c.launch);
    } else {
      // Emptying the save removes the launch count, but also the first-open time that ages are
      // measured from, so that one is written back.
      game.save.DeleteAll();
      game.save.SetInt(keys::userFirstOpenTimestamp,
                       static_cast<std::int32_t>(AnalyticsGame::kFirstOpen));
    }
    game.StartSdk();
    EXPECT_EQ(game.Attribution(), c.sent);
    EXPECT_EQ(game.save.GetInt(keys::userTotoalSessions), c.launch > 0 ? c.launch + 1 : 2);
  }
}

TEST(ZentuvaSDKTest, SendEventLogsTheRecordThenHandsItToTheBridge) {
  AnalyticsGame game;
  ZentuvaSDK& sdk = game.StartSdk();
  // Drops the lines of the start, as ElementsAre below accepts no line beyond those listed.
  game.errors.ClearLog();
  // Comes back as g_max_level, a member the test does not fill in itself.
  game.save.SetInt(keys::HighestLevel, 12);

  auto record = sdk.NewRecord<ZentuvaReqDataLevelStart>();
  record.g_level_id = 12;
  record.g_level_way = "restart";
  record.g_background_id = 2;
  record.g_theme_id = 1;
  sdk.SendEvent("g_level_start", record);

  const std::string json =
      R"({"g_max_level":12,"g_retention_day":0,"g_register_version":"8.3.3","g_level_id":12,)"
      R"("g_level_way":"restart","g_background_id":2,"g_theme_id":1})";
  EXPECT_THAT(game.Log(),
              ElementsAre("[Zentuva] g_level_start : " + json, "[Zentuva] 开始上报数据"));
  ASSERT_EQ(game.headless.analytics.records().size(), 2u);  // the launch, then the event
  const auto& sent = game.headless.analytics.records().back();
  EXPECT_EQ(sent.call, Call::SendEvent);
  EXPECT_EQ(sent.eventName, "g_level_start");
  EXPECT_EQ(sent.jsonData, json);
}

TEST(ZentuvaSDKTest, UserPropertiesAreLoggedThenSet) {
  AnalyticsGame game;
  ZentuvaSDK& sdk = game.StartSdk();
  game.errors.ClearLog();
  game.headless.analytics.ClearRecord();

  sdk.SendUserProperties(7, 9);

  const std::string json =
      R"({"g_retention_day":0,"g_register_version":"8.3.3","g_user_current_item_undo":3,)"
      R"("g_user_current_item_hint":3,"g_user_current_item_shuffle":3,"g_user_current_coin":100,)"
      R"("g_level_id":7,"g_user_max_level":9,"g_daynight_mode":"Day"})";
  EXPECT_THAT(game.Log(), ElementsAre("[Zentuva] SetUserProperties : " + json));
  ASSERT_EQ(game.headless.analytics.records().size(), 1u);
  EXPECT_EQ(game.headless.analytics.records()[0].call, Call::SetUserProperties);
  EXPECT_EQ(game.headless.analytics.records()[0].jsonData, json);
}

struct BridgeCall {
  const char* name;
  std::function<void(ZentuvaSDK&)> call;
  Names lines;  // what the call logs before and after the bridge fails
};

// Builds the table for a given bridge error, whose text ends each catch line. AppsFlyer and
// Firebase share case 4, so the line before it tells them apart; setting user properties logs
// nothing ahead of the failure.
std::vector<BridgeCall> EveryBridgeCall(const std::string& error) {
  const std::string prefix = "[Zentuva] catch error in ZentuvaSDK! - case ";
  return {
      {"OnEvent",
       [](ZentuvaSDK& sdk) { sdk.OnEvent("g_click_minimap", "{}"); },
       {"[Zentuva] 开始上报数据", prefix + "3 - e: " + error}},
      {"CallSendAppsFlyerEvent",
       [](ZentuvaSDK& sdk) { sdk.CallSendAppsFlyerEvent("af_start"); },
       {"[sendAppsFlyerEvent] af_start", prefix + "4 - e: " + error}},
      {"CallSendFirebaseEvent",
       [](ZentuvaSDK& sdk) { sdk.CallSendFirebaseEvent("af_level1"); },
       {"[sendFirebaseEvent] af_level1", prefix + "4 - e: " + error}},
      {"CallSetUserProperties",
       [](ZentuvaSDK& sdk) { sdk.CallSetUserProperties("{}"); },
       {prefix + "8 - e: " + error}},
  };
}

TEST(ZentuvaSDKTest, AFailingBridgeCallWritesItsCaseAndTheGamePlaysOn) {
  for (const BridgeCall& c : EveryBridgeCall("bridge class not found")) {
    SCOPED_TRACE(c.name);
    AnalyticsGame game;
    ZentuvaSDK& sdk = game.StartSdk();
    game.errors.ClearLog();
    // Set after StartSdk(), so the start itself goes through and the failure hits just the call
    // under test.
    game.headless.analytics.FailWith("bridge class not found");

    ASSERT_NO_THROW(c.call(sdk));
    EXPECT_EQ(game.Log(), c.lines);

    game.headless.analytics.StopFailing();
    game.headless.analytics.ClearRecord();
    // One failure must not switch the SDK off: a frame later the same call has to reach the bridge
    // as exactly one record.
    game.world.Step(AnalyticsGame::kFrame);
    c.call(sdk);
    EXPECT_EQ(game.headless.analytics.records().size(), 1u);
  }
}

TEST(ZentuvaSDKTest, WithoutABridgeTheStartAndEverySendLogAndTheCountsGoOn) {
  AnalyticsGame game(/*withBridge=*/false);
  ZentuvaSDK& sdk = game.StartSdk();
  const std::string error = "no analytics bridge on this device";
  // The start reports the missing bridge as case 1 and still runs to its end; the launch event
  // then fails as case 4.
  EXPECT_THAT(
      game.Log(),
      ElementsAre("[Zentuva] 我开始进行SDKBridge的Start()了",
                  "[Zentuva] catch error in ZentuvaSDK! - case 1 - e: " + error,
                  "[Zentuva] 我完成SDKBridge的Start()了", "[sendAppsFlyerEvent] af_session_1",
                  "[Zentuva] catch error in ZentuvaSDK! - case 4 - e: " + error));
  EXPECT_EQ(game.save.GetInt(keys::userTotoalSessions), 2);

  for (const BridgeCall& c : EveryBridgeCall(error)) {
    SCOPED_TRACE(c.name);
    game.errors.ClearLog();
    ASSERT_NO_THROW(c.call(sdk));
    EXPECT_EQ(game.Log(), c.lines);
  }
}

}  // namespace
}  // namespace tritile
