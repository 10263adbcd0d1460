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
