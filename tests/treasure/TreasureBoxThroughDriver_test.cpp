// The treasure box as a player meets it, through the driver: it opens every
// 300 seconds of real time, also while the game is closed; its reward is
// prepared once and kept until it is paid, which takes a watched ad and
// happens once.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "support/ErrorLineGuard.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

using Json = nlohmann::json;
using Call = platform::RecordingAnalyticsBridge::Call;

constexpr std::int64_t kNoon = 1780315200;  // 2026-06-01 12:00:00 UTC
const std::string kBox = "Canvas/TreasureBox";
const std::string kBefore = "Canvas/TreasureBeforeDialog";
const std::string kAfter = "Canvas/TreasureAfterDialog";

// One run of the game: a driver session, on a save file when given a folder.
class Game {
 public:
  explicit Game(const std::filesystem::path* folder = nullptr, std::uint64_t seed = 1)
      : session(DriverSession::Options{folder ? std::optional(*folder) : std::nullopt, seed}) {}

  Json Run(const std::string& command) {
    const Json answer = Try(command);
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    return answer;
  }
  Json Try(const std::string& command) { return Json::parse(session.Execute(command)); }
  Json Field(const std::string& path, const std::string& field) { return Run("get " + path + " " + field)["value"]; }
  std::string Shown() { return Field(kBox, "TreasureBox.cooldownText").get<std::string>(); }
  bool Ready() { return Field(kBox, "TreasureBox.ready").get<bool>(); }
  bool Open(const std::string& dialog) { return Field(dialog, "TreasureDialog.shown").get<bool>(); }
  Json Stored(const std::string& key) { return Run("store get " + key)["value"]; }
  void StartLevelAt(std::int64_t utc) {
    Run("clock utc " + std::to_string(utc));
    Run("scene load HomeScene");
    Run("scene load GameScene");
  }
  // Opens the box, watches its ad to the end and claims: the saved payment
  // time.
  std::int64_t PayTheBox() {
    Run("advance 2");  // the video loads
    Run("press " + kBox + "/ReadyButton");
    Run("press " + kBefore + "/Panel/YesButton");
    EXPECT_EQ(Run("ads")["showing"], "rewarded");
    Run("ads finish");
    Run("frames 2");
    EXPECT_TRUE(Open(kAfter));
    Run("press " + kAfter + "/Panel/ClaimButton");
    Run("advance 1");
    return Stored("treasureBoxTimestamp").get<std::int64_t>();
  }
  std::vector<Json> Events(const std::string& name) {
    std::vector<Json> found;
    for (const auto& record : session.headless().analytics.records()) {
      if (record.call == Call::SendEvent && record.eventName == name) found.push_back(Json::parse(record.jsonData));
    }
    return found;
  }

  DriverSession session;
  ::tests::ErrorLineGuard errors{session.headless().log};
};

std::string BoosterStockKey(const std::string& booster) {
  if (booster == "hint") return "HintCount";
  if (booster == "shuffle") return "ShuffleCount";
  return "UndoCount";
}

TEST(TreasureBox, ADeclinedRewardIsKeptAndTheWatchedAdPaysItOnce) {
  Game game;
  game.StartLevelAt(kNoon);
  game.Run("advance 2");
  ASSERT_TRUE(game.Ready()) << "a first start's box is open at once";

  game.Run("press " + kBox + "/ReadyButton");
  ASSERT_TRUE(game.Open(kBefore));
  const int coins = game.Stored("treasureBoxCoins").get<int>();
  const std::string booster = game.Stored("treasureBoxBooster").get<std::string>();
  EXPECT_GE(coins, 5);
  EXPECT_LE(coins, 14);
  ASSERT_TRUE(booster == "undo" || booster == "hint" || booster == "shuffle") << booster;
  EXPECT_EQ(game.Field(kBefore + "/Panel/CoinCount", "Text.text"), std::to_string(coins));
  const std::string picture = booster == "hint" ? "ImageHint" : booster == "shuffle" ? "ImageShuffle" : "ImageUndo";
  for (const char* image : {"ImageUndo", "ImageHint", "ImageShuffle"}) {
    EXPECT_EQ(game.Field(kBefore + "/Panel/" + image, "GameObject.activeSelf"), image == picture) << image;
  }

  // "No" keeps the reward: the next opening shows the same.
  game.Run("press " + kBefore + "/Panel/NoButton");
  game.Run("advance 1");
  EXPECT_FALSE(game.Open(kBefore));
  game.Run("press " + kBox + "/ReadyButton");
  ASSERT_TRUE(game.Open(kBefore));
  EXPECT_EQ(game.Stored("treasureBoxCoins"), coins);
  EXPECT_EQ(game.Stored("treasureBoxBooster"), booster);
  EXPECT_EQ(game.Field(kBefore + "/Panel/CoinCount", "Text.text"), std::to_string(coins));

  // An ad closed early pays nothing and leaves the box open.
  game.Run("press " + kBefore + "/Panel/YesButton");
  EXPECT_FALSE(game.Open(kBefore));
  game.Run("ads close");
  game.Run("frames 2");
  EXPECT_FALSE(game.Open(kAfter));
  EXPECT_TRUE(game.Ready());

  // Watched to the end, the ad restarts the countdown and offers the claim.
  game.Run("advance 11");  // the yes button's lock, and the next video's load
  game.Run("press " + kBox + "/ReadyButton");
  game.Run("press " + kBefore + "/Panel/YesButton");
  game.Run("ads finish");
  game.Run("frames 2");
  ASSERT_TRUE(game.Open(kAfter));
  const std::int64_t paidAt = game.Stored("treasureBoxTimestamp").get<std::int64_t>();
  EXPECT_EQ(paidAt, game.Run("clock tz 0")["utc"].get<std::int64_t>());
  EXPECT_FALSE(game.Ready());
  EXPECT_NEAR(game.Field(kBox, "TreasureBox.treasureBoxCountdown").get<double>(), 300, 0.05);
  EXPECT_EQ(game.Field(kAfter + "/Panel/CoinCount", "Text.text"), std::to_string(coins));

  const int coinsBefore = game.Stored("Coins").get<int>();
  const int stockBefore = game.Stored(BoosterStockKey(booster)).get<int>();
  game.Run("press " + kAfter + "/Panel/ClaimButton");
  EXPECT_EQ(game.Stored("Coins"), coinsBefore + coins);
  EXPECT_EQ(game.Stored(BoosterStockKey(booster)), stockBefore + 1);
  EXPECT_EQ(game.Stored("treasureBoxBooster"), "") << "the next opening prepares a new reward";
  const auto coinGets = game.Events("g_coin_get");
  ASSERT_EQ(coinGets.size(), 1u);
  EXPECT_EQ(coinGets[0]["g_coin_type"], "coin");
  EXPECT_EQ(coinGets[0]["g_get_source"], "treasure_box");
  EXPECT_EQ(coinGets[0]["g_get_count"], coins);
  const auto itemGets = game.Events("g_item_get");
  ASSERT_EQ(itemGets.size(), 1u);
  EXPECT_EQ(itemGets[0]["g_item_type"], booster);
  EXPECT_EQ(itemGets[0]["g_get_source"], "treasure_box");
  EXPECT_EQ(itemGets[0]["g_get_count"], 1);
  game.Run("advance 1");
  EXPECT_FALSE(game.Open(kAfter));

  // The claim's button is gone with its dialog, its lock over or not.
  game.Run("advance 10");
  EXPECT_TRUE(game.Try("press " + kAfter + "/Panel/ClaimButton").contains("error"));
  EXPECT_EQ(game.Stored("Coins"), coinsBefore + coins);
  EXPECT_EQ(game.Stored(BoosterStockKey(booster)), stockBefore + 1);
  EXPECT_EQ(game.Events("g_coin_get").size(), 1u);
}

TEST(TreasureBox, TheCountdownGoesOnWhileTheGameIsClosedAndOpensAtFiveMinutes) {
  ::tests::TempFolder folder;
  std::int64_t paidAt = 0;
  {
    Game first(&folder.path());
    first.StartLevelAt(kNoon);
    paidAt = first.PayTheBox();
    EXPECT_FALSE(first.Ready());
  }
  // Started again 3 min 30 s after the payment.
  Json coins, booster;
  {
    Game second(&folder.path());
    second.StartLevelAt(paidAt + 210);
    EXPECT_EQ(second.Shown(), "01:30");
    EXPECT_FALSE(second.Ready());
    EXPECT_FALSE(second.Field(kBox + "/ReadyButton", "GameObject.activeSelf").get<bool>());
    second.Run("advance 59.5");
    EXPECT_EQ(second.Shown(), "00:30");
    second.Run("advance 29");
    EXPECT_FALSE(second.Ready());
    second.Run("advance 1.6");
    EXPECT_TRUE(second.Ready()) << "at 12:05:00 of a payment at 12:00:00";
    EXPECT_TRUE(second.Field(kBox + "/ReadyButton", "GameObject.activeSelf").get<bool>());
    EXPECT_FALSE(second.Field(kBox + "/CooldownPanel", "GameObject.activeSelf").get<bool>());

    // A reward prepared and declined is the one shown after the next start.
    second.Run("press " + kBox + "/ReadyButton");
    second.Run("press " + kBefore + "/Panel/NoButton");
    coins = second.Stored("treasureBoxCoins");
    booster = second.Stored("treasureBoxBooster");
  }
  // Another seed: a reward drawn again would differ from the kept one.
  Game third(&folder.path(), 99);
  third.StartLevelAt(paidAt + 400);
  third.Run("press " + kBox + "/ReadyButton");
  EXPECT_TRUE(third.Open(kBefore));
  EXPECT_EQ(third.Stored("treasureBoxCoins"), coins);
  EXPECT_EQ(third.Stored("treasureBoxBooster"), booster);
  EXPECT_EQ(third.Field(kBefore + "/Panel/CoinCount", "Text.text"), std::to_string(coins.get<int>()));
}

// The ad was watched and the game closed before the claim: the next start
// offers that claim again, for the same reward, paid once and only then.
TEST(TreasureBox, ARewardEarnedByItsAdSurvivesARestartBeforeTheClaim) {
  ::tests::TempFolder folder;
  Json coins, booster;
  {
    Game first(&folder.path());
    first.StartLevelAt(kNoon);
    first.Run("advance 2");
    first.Run("press " + kBox + "/ReadyButton");
    first.Run("press " + kBefore + "/Panel/YesButton");
    first.Run("ads finish");
    first.Run("frames 2");
    ASSERT_TRUE(first.Open(kAfter));
    coins = first.Stored("treasureBoxCoins");
    booster = first.Stored("treasureBoxBooster");
  }
  Game second(&folder.path(), 99);
  second.StartLevelAt(kNoon + 30);
  second.Run("frames 2");
  ASSERT_TRUE(second.Open(kAfter)) << "the earned claim is offered again";
  EXPECT_FALSE(second.Ready()) << "the countdown the ad started goes on";
  EXPECT_EQ(second.Field(kAfter + "/Panel/CoinCount", "Text.text"), std::to_string(coins.get<int>()));
  const int coinsBefore = second.Stored("Coins").get<int>();
  const std::string stockKey = BoosterStockKey(booster.get<std::string>());
  const int stockBefore = second.Stored(stockKey).get<int>();
  second.Run("press " + kAfter + "/Panel/ClaimButton");
  EXPECT_EQ(second.Stored("Coins"), coinsBefore + coins.get<int>());
  EXPECT_EQ(second.Stored(stockKey), stockBefore + 1);
  EXPECT_EQ(second.Events("g_coin_get").size(), 1u);
  second.Run("advance 1");
  EXPECT_FALSE(second.Open(kAfter));

  // Claimed, it is not offered a third time.
  Game third(&folder.path());
  third.StartLevelAt(kNoon + 60);
  third.Run("frames 2");
  EXPECT_FALSE(third.Open(kAfter));
  EXPECT_EQ(third.Stored("Coins"), coinsBefore + coins.get<int>());
}

TEST(TreasureBox, RegainedFocusReadsTheClockAgainAndABackwardClockOrANonsenseTimeShutsItForOneCountdownAtMost) {
  struct Case {
    const char* what;
    std::int64_t awayFor;  // from the payment to the focus coming back
    const char* shown;     // "" when the box is open
  };
  for (const Case c : {Case{"two minutes away", 120, "03:00"}, Case{"ten minutes away", 600, ""},
                       Case{"the clock put back an hour", -3600, "05:00"}}) {
    SCOPED_TRACE(c.what);
    Game game;
    game.StartLevelAt(kNoon);
    const std::int64_t paidAt = game.PayTheBox();
    game.Run("focus off");
    game.Run("clock utc " + std::to_string(paidAt + c.awayFor));
    game.Run("focus on");
    EXPECT_EQ(game.Ready(), std::string(c.shown).empty());
    if (!game.Ready()) {
      EXPECT_EQ(game.Shown(), c.shown);
    }
    if (c.awayFor < 0) {
      EXPECT_EQ(game.Stored("treasureBoxTimestamp"), paidAt + c.awayFor) << "taken back to now, the box opens in 5 min";
      game.Run("advance 299");
      EXPECT_FALSE(game.Ready());
      game.Run("advance 1.5");
      EXPECT_TRUE(game.Ready());
    }
  }
}

TEST(TreasureBox, ASavedPaymentTimeThatIsNoTimeNeverShutsTheBoxForGood) {
  ::tests::TempFolder folder;
  {
    Game first(&folder.path());
    first.Run("scene load HomeScene");
    first.Run("store set treasureBoxTimestamp int 2147483647");  // in 2038
    first.StartLevelAt(kNoon);
    EXPECT_EQ(first.Shown(), "05:00");
    first.Run("advance 100");
  }
  Game second(&folder.path());
  second.StartLevelAt(kNoon + 100);
  EXPECT_EQ(second.Shown(), "03:20") << "the countdown went on from the first start, not from 2038";
  second.Run("advance 200.5");
  EXPECT_TRUE(second.Ready());

  Game textual;
  textual.Run("scene load HomeScene");
  textual.Run("store set treasureBoxTimestamp str soon");
  textual.StartLevelAt(kNoon);
  EXPECT_TRUE(textual.Ready()) << "read as the first start's time";
}

}  // namespace
}  // namespace tritile
