// The level's lucky wheel through the driver's commands, as a player
// reaches it: the entrance, the spin button, the video run out or closed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class LuckyWheelThroughDriver : public ::testing::Test {
 protected:
  // A reply that is not JSON makes parse throw, which fails the test.
  Json Run(const std::string& command) { return Json::parse(session.Execute(command)); }
  Json Wheel(const std::string& field) { return Run("get Canvas/LuckyWheelPopup LuckyWheel." + field)["value"]; }
  int Stored(const std::string& key) { return Run("store get " + key)["value"].get<int>(); }
  // A failed ASSERT in here ends this helper only; the calling test carries on.
  void OpenAndPressSpin() {
    Run("scene load HomeScene");
    // The progress is stored before GameScene loads, so that the level starts from it.
    Run("store set ShowedTutorial int 4");
    Run("store set CurrentLevel int 30");
    Run("store set HighestLevel int 30");
    Run("scene load GameScene");
    Run("advance 3");
    ASSERT_EQ(Run("tap Canvas/LuckyWheelButton")["outcome"], "delivered");
    Run("advance 0.5");
    ASSERT_EQ(Run("tap Canvas/LuckyWheelPopup/Panel/SpinButton")["outcome"], "delivered");
    Run("advance 1.5");
    ASSERT_EQ(Run("ads")["showing"], "rewarded");
  }

  // Must stay above errors, which is built from this session's log and destroyed before it.
  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

TEST_F(LuckyWheelThroughDriver, AVideoRunOutSpinsTheWheelWhichPaysWhatItShows) {
  OpenAndPressSpin();
  // Read while the video is showing, before anything can be paid.
  const int coins = Stored("Coins");
  const int undo = Stored("UndoCount");
  const int hint = Stored("HintCount");
  const int shuffle = Stored("ShuffleCount");
  Run("ads finish");
  Run("frames 1");
  EXPECT_EQ(Wheel("spinning"), true);
  EXPECT_EQ(Wheel("paid"), 0);
  Run("advance 7");
  EXPECT_EQ(Wheel("spinning"), false);
  ASSERT_EQ(Wheel("paid"), 1);
  const std::string type = Wheel("actualRewardType");
  const int count = Wheel("actualRewardCount");
  // All four stocks are compared, so a prize added to the wrong one is caught. The sums leave out
  // the cap of 99, so they hold only for booster stocks well below it.
  EXPECT_EQ(Stored("Coins"), coins + (type == "coin" ? count : 0));
  EXPECT_EQ(Stored("UndoCount"), undo + (type == "undo" ? count : 0));
  EXPECT_EQ(Stored("HintCount"), hint + (type == "hint" ? count : 0));
  EXPECT_EQ(Stored("ShuffleCount"), shuffle + (type == "shuffle" ? count : 0));
  EXPECT_EQ(Run("get Canvas/LuckyWheelPopup/Panel/RewardPopup/Plate/Amount Text.text")["value"],
            std::to_string(count));
}

TEST_F(LuckyWheelThroughDriver, AVideoClosedEarlySpinsNothing) {
  OpenAndPressSpin();
  const Json before = Run("store dump");
  Run("ads close");
  // As long as the wait in the test above, in which a spin runs to its end and pays.
  Run("advance 7");
  EXPECT_EQ(Wheel("spins"), 0);
  EXPECT_EQ(Wheel("paid"), 0);
  const Json after = Run("store dump");
  // The stocks are compared by name, as other entries may change. Each key has to be in the dump,
  // since [] on a const Json cannot add it.
  for (const char* key : {"Coins", "UndoCount", "HintCount", "ShuffleCount"}) {
    EXPECT_EQ(after["entries"][key], before["entries"][key]) << key;
  }
}

}  // namespace
}  // namespace tritile
