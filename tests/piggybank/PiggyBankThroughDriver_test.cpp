// The piggy bank as the driver plays it: a level with coin tiles fills the
// bank, which is still there after a restart of the game, and a broken bank
// pays its coins after its rewarded ad was watched to the end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "platform/headless/RecordingAnalyticsBridge.h"
#include "support/ErrorLineGuard.h"
#include "support/TempFolder.h"

namespace tritile {
namespace {

using Json = nlohmann::json;
using Call = platform::RecordingAnalyticsBridge::Call;

// A session of the driver, on a save file when given a folder.
struct Driver {
  explicit Driver(const std::optional<std::filesystem::path>& folder = {})
      : session(DriverSession::Options{folder, 1, false}) {}
  Json Run(const std::string& command) { return Json::parse(session.Execute(command)); }
  int Stored(const std::string& key) { return Run("store get " + key)["value"].get<int>(); }

  DriverSession session;
  ::tests::ErrorLineGuard errors{session.headless().log};
};

// Level 10 holds coin tiles that the bot crushes on its way to the win.
constexpr int kCoinLevel = 10;

TEST(PiggyBankThroughDriver, ALevelWithCoinTilesFillsTheBankAndTheBankOutlastsARestart) {
  ::tests::TempFolder folder;
  int bank = 0;
  {
    Driver game(folder.path());
    game.Run("scene load HomeScene");
    ASSERT_EQ(game.Stored("CoinsInBank"), 0);
    const Json answer = game.Run("bot level " + std::to_string(kCoinLevel));
    ASSERT_EQ(answer["result"], "win") << answer.dump();
    const int deposits = answer["piggyBank"]["deposits"].get<int>();
    bank = answer["piggyBank"]["coins"].get<int>();
    ASSERT_GT(deposits, 0) << answer.dump();
    EXPECT_GE(bank, 15 * deposits);
    EXPECT_LE(bank, 29 * deposits);
    EXPECT_EQ(game.Stored("CoinsInBank"), bank);
    ASSERT_TRUE(game.session.SaveLastProgress());
  }
  Driver again(folder.path());
  again.Run("scene load HomeScene");
  EXPECT_EQ(again.Stored("CoinsInBank"), bank);
  again.Run("scene load GameScene");
  EXPECT_EQ(again.Run("get Canvas/PiggyBank PiggyBank.bank")["value"], bank);
  EXPECT_EQ(again.Run("get Canvas/PiggyBankEntrance/Percent Text.text")["value"], std::to_string(bank * 100 / 300));
}

TEST(PiggyBankThroughDriver, ABankBrokenByItsAdPaysAndAClosedAdPaysNothing) {
  Driver game;
  game.Run("scene load HomeScene");
  game.Run("store set CoinsInBank int 320");
  game.Run("store set Coins int 40");
  // A player past the tutorials: the first one would hold the taps.
  game.Run("store set ShowedTutorial int 11");
  game.Run("scene load GameScene");
  game.Run("advance 2");  // a video loads
  ASSERT_EQ(game.Run("tap Canvas/PiggyBankEntrance")["outcome"], "delivered");
  ASSERT_EQ(game.Run("get Canvas/PiggyBankPopup GameObject.activeSelf")["value"], true);

  // Closed early, the video pays nothing and the bank stays whole.
  ASSERT_EQ(game.Run("tap Canvas/PiggyBankPopup/Panel/WatchButton")["outcome"], "delivered");
  ASSERT_EQ(game.Run("ads")["showing"], "rewarded");
  game.Run("ads close");
  game.Run("advance 4");
  EXPECT_EQ(game.Stored("CoinsInBank"), 320);
  EXPECT_EQ(game.Stored("Coins"), 40);

  // The button waits out its lock; the second video is watched to the end.
  game.Run("advance 10");
  ASSERT_EQ(game.Run("tap Canvas/PiggyBankPopup/Panel/WatchButton")["outcome"], "delivered");
  ASSERT_EQ(game.Run("ads")["showing"], "rewarded");
  game.Run("ads finish");
  game.Run("advance 4");
  EXPECT_EQ(game.Stored("CoinsInBank"), 0);
  EXPECT_EQ(game.Stored("Coins"), 360);
  EXPECT_EQ(game.Run("get Canvas/PiggyBankPopup/Panel/CoinCounter/Coins Text.text")["value"], "360");
  EXPECT_EQ(game.Run("get Canvas/PiggyBankPopup/Panel/WatchButton GameObject.activeSelf")["value"], false);
  int piggyRecords = 0;
  for (const auto& record : game.session.headless().analytics.records()) {
    if (record.call != Call::SendEvent || record.eventName != "g_coin_get") continue;
    const Json sent = Json::parse(record.jsonData);
    if (sent["g_get_source"] == "piggy_bank") {
      ++piggyRecords;
      EXPECT_EQ(sent["g_get_count"], 320);
    }
  }
  EXPECT_EQ(piggyRecords, 1);
}

}  // namespace
}  // namespace tritile
