// The wheel as the home scene holds it: a free spin that locks both of its
// buttons for 20 s and pays by the home's rule, boosters capped at 99.
#include <gtest/gtest.h>

#include "foundation/SaveKeys.h"
#include "home/HomeManager.h"
#include "scenes/LuckyWheelBuilder.h"
#include "support/LevelScene.h"
#include "wheel/WheelPlay.h"

namespace tritile::testing {
namespace {

// The home scene with the wheel's popup built into it, opened.
LuckyWheelPopup OpenHomeWheel(LevelScene& play) {
  play.world.LoadScene("HomeScene");
  play.Step(2);
  SceneKit kit(play.world);
  LuckyWheelPopup parts = BuildLuckyWheelPopup(kit, *play.world.Find("Canvas"), LuckyWheelScene::home);
  parts.wheel->homeManagerScript = *play.world.Find("Canvas/HomeController")->GetComponent<HomeManager>();
  parts.wheel->OpenLuckyWheelPopup();
  play.Seconds(0.5);  // the panel has grown in
  return parts;
}

TEST(LuckyWheelAtHome, AFreeJackpotPaysByTheHomeRule) {
  struct Case {
    int secondDraw;  // of the jackpot: coins up to 49, hints above
    int hintsBefore;
    int hintsAfter;
    int coinsAfter;
  };
  for (const Case c : {Case{99, 97, 99, 100}, Case{60, 3, 8, 100}, Case{0, 97, 97, 600}}) {
    SCOPED_TRACE(c.secondDraw);
    LevelScene play;
    play.save().SetInt(keys::HintCount, c.hintsBefore);
    play.save().SetInt(keys::Coins, 100);
    const LuckyWheelPopup parts = OpenHomeWheel(play);
    ScriptedPercent scripted(play.services.random);
    scripted.script = {4, c.secondDraw};
    play.world.services().random = &scripted;
    play.TapButton("Canvas/LuckyWheelPopup/Panel/SpinButton");
    ASSERT_TRUE(parts.wheel->spinning());
    ASSERT_TRUE(play.StepUntil([&] { return !parts.wheel->spinning(); }, 7));
    EXPECT_EQ(WheelSectors::SectorUnderPointer(DiscRotation(play.world)), WheelSectors::kJackpot);
    EXPECT_EQ(play.save().GetInt(keys::HintCount), c.hintsAfter);
    EXPECT_EQ(play.save().GetInt(keys::Coins), c.coinsAfter);
    const HomeManager& home = *parts.wheel->homeManagerScript;
    EXPECT_EQ(home.coinText->text(), std::to_string(c.coinsAfter)) << "the home counter shows the balance";
  }
}

TEST(LuckyWheelAtHome, TheFreeSpinLocksBothButtonsForTwentySeconds) {
  LevelScene play;
  const LuckyWheelPopup parts = OpenHomeWheel(play);
  play.TapButton("Canvas/LuckyWheelPopup/Panel/SpinButton");
  const double pressedAt = play.world.time();
  ASSERT_TRUE(parts.wheel->spinning());
  ASSERT_TRUE(play.StepUntil([&] { return !parts.wheel->spinning(); }, 7));
  play.Seconds(19.8 - (play.world.time() - pressedAt));
  EXPECT_FALSE(parts.spinButton->IsInteractable());
  EXPECT_FALSE(parts.closeButton->IsInteractable());
  play.Seconds(0.3);
  EXPECT_TRUE(parts.spinButton->IsInteractable());
  EXPECT_TRUE(parts.closeButton->IsInteractable());
  EXPECT_EQ(parts.wheel->paid(), 1);
}

}  // namespace
}  // namespace tritile::testing
