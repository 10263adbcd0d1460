// A main level's end as the driver plays it: a win through its panel to the
// home scene, and a loss revived with coins and then won.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;
using Call = platform::RecordingAnalyticsBridge::Call;

// Sends text commands to a DriverSession and reads the JSON answers, so a level's end is tested
// from outside, through the bot, the save and the analytics record. The fixture holds one session
// per test: commands change its state in order, and Stored and Events read it afterwards. A home
// scene is loaded and the save prepared before the bot plays, since the level starts from those
// stored values.
class LevelEndThroughDriver : public ::testing::Test {
 protected:
  Json Run(const std::string& command) { return Json::parse(session.Execute(command)); }
  int Stored(const std::string& key) { return Run("store get " + key)["value"].get<int>(); }
  // Keeps the order in which the events were sent, so the tests can tell the first payout or level
  // end from the second by index.
  std::vector<Json> Events(const std::string& name) {
    std::vector<Json> found;
    for (const auto& record : session.headless().analytics.records()) {
      if (record.call == Call::SendEvent && record.eventName == name) found.push_back(Json::parse(record.jsonData));
    }
    return found;
  }

  // The guard below is built from this session's log, so the session has to be declared first; it
  // is then also destroyed last.
  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

TEST_F(LevelEndThroughDriver, AWonLevelGoesThroughItsPanelToTheHomeScene) {
  Run("scene load HomeScene");
  // One star short of a full chest: the win's three stars fill it to 20, so the claim happens in
  // this same win and the count returns to 0.
  Run("store set GameWinStars int 19");
  Run("store set FirstRatingPopupShowed str yes");
  const int pawCoins = Stored("PawCoinCount");
  const Json answer = Run("bot level 8");
  ASSERT_EQ(answer["result"], "win") << answer.dump();
  EXPECT_EQ(Run("scene name")["scene"], "HomeScene");
  EXPECT_EQ(Stored("CurrentLevel"), 9);
  EXPECT_EQ(Stored("Level8Stars"), 3);
  EXPECT_EQ(Stored("GameWinStars"), 0) << "the full chest was claimed";
  EXPECT_EQ(Stored("PawCoinCount"), pawCoins + 1);
  const auto coinGets = Events("g_coin_get");
  ASSERT_EQ(coinGets.size(), 2u);
  EXPECT_EQ(coinGets[0]["g_get_source"], "game_win");
  EXPECT_EQ(coinGets[1]["g_get_source"], "game_win_20_stars");
  // The bot's total covers both payouts, the win's own coins and the chest's.
  EXPECT_EQ(answer["coins"], coinGets[0]["g_get_count"].get<int>() + coinGets[1]["g_get_count"].get<int>());
  const auto ends = Events("g_level_end");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["g_level_result"], "success");
  EXPECT_EQ(ends[0]["g_level_id"], 8);
  EXPECT_EQ(ends[0]["g_level_stars"], 3);
}

TEST_F(LevelEndThroughDriver, ALossRevivedWithCoinsIsPlayedOnToAWin) {
  Run("scene load HomeScene");
  Run("store set Coins int 3000");
  const Json answer = Run("bot level 134 revive");
  ASSERT_EQ(answer["result"], "win") << answer.dump();
  EXPECT_EQ(answer["revives"], 1);
  // 3000 - 300 = 2700 is left after the revive, and the win's coins come on top.
  EXPECT_EQ(Stored("Coins"), 2700 + answer["coins"].get<int>()) << "one revive paid, and the win's payout kept";
  EXPECT_GT(answer["coins"].get<int>(), 0);
  EXPECT_EQ(Run("scene name")["scene"], "HomeScene");
  const auto ends = Events("g_level_end");
  // The loss reports its own end before the revive, so one played level gives a fail followed by a
  // success.
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0]["g_level_result"], "fail");
  EXPECT_EQ(ends[1]["g_level_result"], "success");
  const auto starts = Events("g_level_start");
  ASSERT_FALSE(starts.empty());
  EXPECT_EQ(starts.back()["g_level_way"], "revive");
  // The win clears the count of losses, although this level was lost once on the way.
  EXPECT_EQ(Stored("CurrentLevelLostTimes"), 0);
}

}  // namespace
}  // namespace tritile
