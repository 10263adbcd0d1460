#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ads/ZentuvaADs.h"
#include "app/driver/DriverSession.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

class AdDriver : public ::testing::Test {
 protected:
  Json Run(const std::string& command) { return Json::parse(session.Execute(command)); }
  // Shows a video the way an offer button does, in a frame of its own.
  void ShowVideo() {
    ZentuvaADs& ads = *ZentuvaADs::Instance(session.world());
    ads.rewardType = RewardType::rv_revive;
    ads.showRewardVideoWithAdScene();
    Run("frames 1");
  }

  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

TEST_F(AdDriver, FinishPaysTheVideoOnScreenAndCloseDoesNot) {
  Run("scene load GameScene");
  Run("advance 2");
  ShowVideo();
  Json state = Run("ads");
  EXPECT_EQ(state["showing"], "rewarded");
  EXPECT_EQ(state["rewardType"], "rv_revive");
  EXPECT_EQ(Run("tap AdCanvas/AdCard")["outcome"], "swallowed");
  state = Run("ads close");
  EXPECT_EQ(state["showing"], nullptr);
  EXPECT_EQ(state["rewardFlag"], false);

  Run("advance 2");
  ShowVideo();
  state = Run("ads finish");
  EXPECT_EQ(state["showing"], nullptr);
  // The level's own dispatcher takes the revive's reward at once.
  EXPECT_EQ(Run("get Canvas/Managers AdmobManager.grants")["value"], 1);
  EXPECT_EQ(Run("ads finish")["error"], "no ad is on screen");
}

// Without network, or with a network that has no ad to give, nothing loads:
// no banner in the level, no video to show.
TEST_F(AdDriver, NoNetworkAndNoFillLeaveTheLevelWithoutAds) {
  for (const char* cut : {"ads network off", "ads fill off"}) {
    SCOPED_TRACE(cut);
    Run("ads network on");
    Run("ads fill on");
    const Json state = Run(cut);
    EXPECT_EQ(state["network"], std::string(cut) != "ads network off");
    EXPECT_EQ(state["fills"], std::string(cut) != "ads fill off");
    Run("scene load HomeScene");
    Run("scene load GameScene");
    Run("advance 12");
    const Json after = Run("ads");
    EXPECT_EQ(after["banner"], false);
    EXPECT_EQ(after["rewardedReady"], false);
    EXPECT_EQ(Run("get AdCanvas/AdBanner GameObject.activeSelf")["value"], false);
  }
  EXPECT_TRUE(Run("ads network maybe").contains("error"));
  EXPECT_TRUE(Run("ads close now").contains("error"));
}

}  // namespace
}  // namespace tritile
