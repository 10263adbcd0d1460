// The home scene's own wheel popup as the once-a-day routine opens it: one
// free spin an opening, paid once, and the buttons that end the popup.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

constexpr const char* kPopup = "Canvas/LuckyWheelPopup";
constexpr const char* kSpin = "Canvas/LuckyWheelPopup/Panel/SpinButton";
constexpr const char* kNoThanks = "Canvas/LuckyWheelPopup/Panel/NoThanksButton";
constexpr const char* kClaim = "Canvas/LuckyWheelPopup/Panel/RewardPopup/Plate/ClaimButton";

class HomeFreeSpin : public ::testing::Test {
 protected:
  Json Run(const std::string& command) { return Json::parse(session.Execute(command)); }
  Json Get(const std::string& path, const std::string& field) { return Run("get " + path + " " + field)["value"]; }
  Json Wheel(const std::string& field) { return Get(kPopup, "LuckyWheel." + field); }
  bool Shown(const std::string& path) { return Get(path, "GameObject.activeInHierarchy") == true; }
  int Stored(const std::string& key) { return Run("store get " + key)["value"].get<int>(); }
  // What the home routine does on the first visit of a day.
  void OpenAtHome() {
    Run("scene load HomeScene");
    session.world().Find(kPopup)->SetActive(true);
    Run("advance 0.5");
  }
  int Purse() { return Stored("Coins") + Stored("UndoCount") + Stored("HintCount") + Stored("ShuffleCount"); }

  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

TEST_F(HomeFreeSpin, TheFreeSpinPaysOnceAndItsClaimClosesThePopup) {
  OpenAtHome();
  EXPECT_EQ(Get(kSpin, "GameObject.tag"), "HomeFlowButton");
  const int before = Purse();
  ASSERT_EQ(Run(std::string("tap ") + kSpin)["outcome"], "delivered");
  Run("advance 8");
  ASSERT_EQ(Wheel("paid"), 1);
  const std::string type = Wheel("actualRewardType");
  const int count = Wheel("actualRewardCount");
  EXPECT_EQ(Purse(), before + count);
  if (type == "coin") {
    EXPECT_EQ(Get("Canvas/CoinCounter/Count", "Text.text"), std::to_string(Stored("Coins")));
  }
  // The spin button unlocks after 20 s, but this opening's spin is taken:
  // a press starts nothing, and the home flow no longer offers it.
  Run("advance 13");
  EXPECT_EQ(Get(kSpin, "GameObject.tag"), "Untagged");
  Run(std::string("press ") + kSpin);
  Run("advance 8");
  EXPECT_EQ(Wheel("spins"), 1);
  EXPECT_EQ(Wheel("paid"), 1);
  EXPECT_EQ(Purse(), before + count);

  ASSERT_TRUE(Shown(kClaim));
  EXPECT_EQ(Get(kClaim, "GameObject.tag"), "HomeFlowButton");
  ASSERT_EQ(Run(std::string("tap ") + kClaim)["outcome"], "delivered");
  Run("advance 1");
  EXPECT_FALSE(Shown(kPopup));
  EXPECT_EQ(Purse(), before + count);
}

TEST_F(HomeFreeSpin, NoThanksClosesThePopupWithoutASpin) {
  OpenAtHome();
  const int before = Purse();
  EXPECT_EQ(Get(kNoThanks, "GameObject.tag"), "HomeFlowButton");
  ASSERT_EQ(Run(std::string("tap ") + kNoThanks)["outcome"], "delivered");
  Run("advance 1");
  EXPECT_FALSE(Shown(kPopup));
  EXPECT_EQ(Wheel("spins"), 0);
  EXPECT_EQ(Purse(), before);
}

TEST_F(HomeFreeSpin, EachOpeningGivesItsOwnFreeSpin) {
  OpenAtHome();
  Run(std::string("tap ") + kSpin);
  Run("advance 8");
  Run(std::string("tap ") + kClaim);
  Run("advance 1");
  ASSERT_FALSE(Shown(kPopup));
  session.world().Find(kPopup)->SetActive(true);
  Run("advance 0.5");
  EXPECT_EQ(Get(kSpin, "GameObject.tag"), "HomeFlowButton");
  EXPECT_FALSE(Shown(kClaim)) << "the last prize is put away";
  // The lock of the last spin still holds for the rest of its 20 s.
  Run("advance 12");
  ASSERT_EQ(Run(std::string("tap ") + kSpin)["outcome"], "delivered");
  Run("advance 8");
  EXPECT_EQ(Wheel("spins"), 2);
  EXPECT_EQ(Wheel("paid"), 2);
}

}  // namespace
}  // namespace tritile
