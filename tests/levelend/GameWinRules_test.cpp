// The win panel's rules without a scene: the pin's multiplier at and
// around every edge of its scale, which stars of a win are new, and the
// slider that never passes 20.
#include <gtest/gtest.h>

#include "levelend/CoinCounter.h"
#include "levelend/GameWinRules.h"

namespace tritile {
namespace {

// Checks the win panel's arithmetic with plain calls and tables of expected answers. GameWinRules
// keeps no state between calls, while CoinCounter does: Reset sets the shown number, RunTo sets
// the target and speed, and Step is then called once a frame until it reports the arrival. The
// multiplier table puts a value just below and exactly on each edge, so 66.99 still gives 5 and 67
// gives 4.
TEST(GameWinRules, ThePinsPlaceGivesTheMultiplierWithEachEdgeBelongingToTheSegmentOnItsRight) {
  struct Case {
    float x;
    int times;
  };
  const Case cases[] = {{-300, 2},   {-244.01f, 2}, {-244, 3}, {-165.01f, 3}, {-165, 4}, {-100, 4},
                        {-83.01f, 4}, {-83, 5},      {0, 5},    {66.99f, 5},   {67, 4},   {147.99f, 4},
                        {148, 3},    {239.99f, 3},  {240, 2},  {300, 2}};
  for (const Case& c : cases) EXPECT_EQ(GameWinRules::Multiplier(c.x), c.times) << "x = " << c.x;
}

TEST(GameWinRules, OnlyStarsAboveTheBestAnimateAndEachPictureKnowsWhetherItIsNew) {
  using Stars = std::array<bool, 3>;
  struct Case {
    int earned, best, count;
    Stars isNew;
  };
  // All sixteen pairs of earned and best from 0 to 3 are listed. A picture is new when its place
  // lies above the best and within the earned: 3 earned over a best of 1 makes the second and
  // third new, so the count is 2.
  const Case cases[] = {
      {0, 0, 0, {false, false, false}}, {1, 0, 1, {true, false, false}}, {2, 0, 2, {true, true, false}},
      {3, 0, 3, {true, true, true}},    {0, 1, 0, {false, false, false}}, {1, 1, 0, {false, false, false}},
      {2, 1, 1, {false, true, false}},  {3, 1, 2, {false, true, true}},   {0, 2, 0, {false, false, false}},
      {1, 2, 0, {false, false, false}}, {2, 2, 0, {false, false, false}}, {3, 2, 1, {false, false, true}},
      {0, 3, 0, {false, false, false}}, {1, 3, 0, {false, false, false}}, {2, 3, 0, {false, false, false}},
      {3, 3, 0, {false, false, false}},
  };
  for (const Case& c : cases) {
    const GameWinRules::NewStars stars = GameWinRules::StarsToAnimate(c.earned, c.best);
    EXPECT_EQ(stars.count, c.count) << c.earned << " over " << c.best;
    EXPECT_EQ(stars.isNew, c.isNew) << c.earned << " over " << c.best;
  }
}

TEST(GameWinRules, TheSliderStopsAtTwentyAndTheExtraStarsAreLost) {
  // 19 + 3 = 22 is cut to 20, while 16 + 3 = 19 still fits.
  EXPECT_EQ(GameWinRules::SliderTarget(19, 3), 20);
  EXPECT_EQ(GameWinRules::SliderTarget(17, 3), 20);
  EXPECT_EQ(GameWinRules::SliderTarget(16, 3), 19);
  EXPECT_EQ(GameWinRules::SliderTarget(20, 0), 20);
  EXPECT_EQ(GameWinRules::SliderTarget(25, 0), 20) << "a stored count past the treasure counts as full";
}

TEST(CoinCounter, TheAdRunTakesOneSecondAndNoFrameOvershootsOrStalls) {
  struct Case {
    float frame;
  };
  for (const Case c : {Case{1.0f / 60}, Case{0.5f}, Case{5.0f}, Case{0.0f}}) {
    SCOPED_TRACE(c.frame);
    CoinCounter counter;
    counter.Reset(10);
    counter.RunTo(40);
    // The gap is 40 - 10 = 30, and covering it in one second needs 30 a second.
    EXPECT_FLOAT_EQ(counter.speed(), 30.0f) << "the gap in one second";
    if (c.frame == 0.0f) {
      EXPECT_FALSE(counter.Step(0.0f)) << "a frame of no time neither arrives nor moves";
      EXPECT_EQ(counter.Shown(), 10);
      continue;
    }
    float seconds = 0;
    int arrivals = 0;
    // Both limits keep a stalled counter from looping forever. With a frame of 5 s the first step
    // has to arrive, without passing 40.
    for (int frame = 0; frame < 1000 && seconds < 6; ++frame) {
      arrivals += counter.Step(c.frame) ? 1 : 0;
      seconds += c.frame;
      EXPECT_LE(counter.Shown(), 40);
      if (arrivals > 0) break;
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(counter.Shown(), 40);
    // Arrival falls on a whole frame, so one frame of slack is allowed. At 0.5 s a frame the
    // counter shows 25, then 40.
    EXPECT_LE(seconds, 1.0f + c.frame);
    EXPECT_FALSE(counter.Step(c.frame)) << "a run arrives once";
  }
}

TEST(CoinCounter, ATargetNotAboveWhatIsShownEndsTheRunAtOnceAtTheDefaultSpeed) {
  CoinCounter counter;
  counter.Reset(12);
  counter.RunTo(12);
  // A gap of zero would give a speed of zero, so the default speed is kept and the first step ends
  // the run.
  EXPECT_FLOAT_EQ(counter.speed(), CoinCounter::kDefaultSpeed);
  EXPECT_TRUE(counter.Step(1.0f / 60));
  EXPECT_EQ(counter.Shown(), 12);
}

}  // namespace
}  // namespace tritile
