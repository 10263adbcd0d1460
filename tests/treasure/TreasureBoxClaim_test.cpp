// The prepared reward is paid once, whatever reaches the claim: a claim
// with no ad before it, the ad's reward arriving twice, before or after the
// claim, the claim called again before its dialog has gone.
#include <gtest/gtest.h>

#include "ads/ZentuvaADs.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "support/LevelScene.h"
#include "treasure/TreasureBox.h"

namespace tritile::testing {
namespace {

TEST(TreasureBoxClaim, PaysThePreparedRewardOnce) {
  LevelScene play;
  play.LoadAndWait(12, [](SaveStore& s) {
    s.SetInt(keys::Coins, 0);
    s.SetInt(keys::treasureBoxCoins, 9);
    s.SetString(keys::treasureBoxBooster, "shuffle");
    s.SetInt(keys::BoosterCount(BoosterType::shuffle), 2);
  });
  TreasureBox& box = *play.world.Find("Canvas/TreasureBox")->GetComponent<TreasureBox>();

  box.AfterDialogClaimBtnClicked();
  EXPECT_EQ(play.save().GetInt(keys::Coins), 0) << "no ad, no pay";

  ZentuvaADs& ads = *ZentuvaADs::Instance(play.world);
  const auto grant = [&] {
    ads.rewardType = RewardType::rv_treasure_box;
    ads.rewardFlag = true;
    play.Step();
  };
  grant();
  grant();
  ASSERT_TRUE(play.world.Find("Canvas/TreasureAfterDialog")->activeSelf());
  box.AfterDialogClaimBtnClicked();
  box.AfterDialogClaimBtnClicked();
  grant();
  box.AfterDialogClaimBtnClicked();
  EXPECT_EQ(play.save().GetInt(keys::Coins), 9);
  EXPECT_EQ(play.save().GetInt(keys::BoosterCount(BoosterType::shuffle)), 3);
  EXPECT_EQ(play.save().GetString(keys::treasureBoxBooster), "");
  EXPECT_EQ(play.Events("g_coin_get").size(), 1u);
  EXPECT_EQ(play.Events("g_item_get").size(), 1u);
}

}  // namespace
}  // namespace tritile::testing
