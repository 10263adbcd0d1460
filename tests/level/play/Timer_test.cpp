#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/GameManager.h"
#include "level/Timer.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

TEST(StarTimer, StarsFollowTheTimeLeft) {
  struct Case {
    float timeLeft;
    int stars;
  };
  LevelScene play;
  play.Load(6);
  Timer& timer = play.timer();
  for (Case c : {Case{300, 3}, Case{240, 3}, Case{239.9f, 2}, Case{150, 2}, Case{149.9f, 1},
                 Case{60, 1}, Case{59.9f, 0}, Case{0, 0}}) {
    timer.timeLeft = c.timeLeft;
    timer.IncreaseTime(0);
    EXPECT_EQ(timer.levelStarCount, c.stars) << c.timeLeft << " s left";
    int icons = 0;
    for (const auto& star : timer.stars) icons += star->activeSelf();
    EXPECT_EQ(icons, c.stars) << c.timeLeft << " s left";
  }
}

TEST(StarTimer, AddedTimeNeverGoesPastTheFullTime) {
  LevelScene play;
  play.Load(6);
  Timer& timer = play.timer();
  for (auto [before, after] : {std::pair{250.0f, 256.0f}, {298.0f, 300.0f}, {300.0f, 300.0f}, {0.0f, 6.0f}}) {
    timer.timeLeft = before;
    timer.IncreaseTime(6);
    EXPECT_EQ(timer.timeLeft, after) << before << " s left";
  }
}

TEST(StarTimer, ACrushBuysSixSeconds) {
  LevelScene play;
  play.UseTables(HandMadeTables().Level(6, GridLayout(24), 8));
  play.LoadAndWait(6);
  Timer& timer = play.timer();
  EXPECT_LT(timer.timeLeft, 300) << "counting since the scene started, loading or not";
  EXPECT_NEAR(timer.timerBar->fillAmount(), timer.timeLeft / 300, 1e-4);

  for (float before : {250.0f, 298.0f}) {
    const std::size_t left = play.Tiles().size();
    std::string tag;
    for (const auto& [t, count] : play.TagCounts()) {
      if (play.FreeTiles(t).size() >= 3) tag = t;
    }
    for (int i = 0; i < 3; ++i) play.PickTag(tag);
    // Hold the clock at `before` until the frame of the crush.
    ASSERT_TRUE(play.StepUntil([&] {
      if (play.Tiles().size() < left) return true;
      timer.timeLeft = before + LevelScene::kFrame;
      return false;
    }));
    EXPECT_NEAR(timer.timeLeft, std::min(before + 6, 300.0f), LevelScene::kFrame + 1e-3f)
        << before << " s left";
    EXPECT_LE(timer.timeLeft, 300.0f);
    ASSERT_TRUE(play.Settle());
  }
}

}  // namespace
}  // namespace tritile::testing

namespace tritile::testing {
namespace {

// The pause button opens the settings popup; while it or a shop popup is
// open the player cannot play, and the star timer stands still until it is
// closed. The end panels are no pause: the clock is not the player's then.
TEST(StarTimer, StandsStillWhileAPopupThatPausesIsOpen) {
  struct Case {
    const char* popup;
    const char* openButton;  // empty: opened by the shop's booster offer
    bool pauses;
  };
  for (const Case c : {Case{"SettingsPopup", "Canvas/TopBar/SettingsButton", true},
                       Case{"ShopPopup", "Canvas/TopBar/ShopButton", true}, Case{"BoosterPopup", "", true},
                       Case{"LosePanel", "", true}}) {
    SCOPED_TRACE(c.popup);
    LevelScene play;
    play.LoadAndWait(6);
    Timer& timer = play.timer();
    engine::GameObject& popup = *play.world.Find(std::string("Canvas/") + c.popup);
    if (*c.openButton) {
      play.TapButton(c.openButton);
    } else if (std::string(c.popup) == "BoosterPopup") {
      play.shop().ShowBoosterPopup();
    } else {
      popup.SetActive(true);
    }
    ASSERT_TRUE(popup.activeSelf());
    const float left = timer.timeLeft;
    play.Seconds(20);
    if (!c.pauses) {
      EXPECT_NEAR(timer.timeLeft, left - 20, 0.05f);
      continue;
    }
    EXPECT_EQ(timer.timeLeft, left);
    EXPECT_NEAR(timer.timerBar->fillAmount(), left / 300, 1e-4);

    // The lose panel closes only by a revive or by leaving the level.
    if (std::string(c.popup) == "LosePanel") {
      popup.SetActive(false);
    } else {
      play.TapButton(popup.Path() + "/Panel/CloseButton");
    }
    ASSERT_FALSE(popup.activeSelf());
    // Closing the shop offers a free booster, which pauses as well.
    if (play.world.Find("Canvas/BoosterPopup")->activeSelf()) {
      play.Seconds(5);
      EXPECT_EQ(timer.timeLeft, left);
      play.TapButton("Canvas/BoosterPopup/Panel/CloseButton");
    }
    play.Seconds(1);
    EXPECT_NEAR(timer.timeLeft, left - 1, 0.05f);
  }
}

}  // namespace
}  // namespace tritile::testing
