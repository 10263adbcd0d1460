#include <gtest/gtest.h>

#include "dailyreward/DailyReward.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "home/HomeStateControl.h"
#include "scenes/SceneKit.h"
#include "HomeSceneFixture.h"

namespace tritile {
namespace {

class DailyRoutineTest : public tests_home::HomeSceneFixture {
 protected:
  // A visit to a scene that has the home wheel's popup, as the wheel's
  // builder makes it: hidden until the routine opens it.
  void VisitWithWheel() {
    world.LoadScene("HomeScene");
    Frames(1);
    if (!world.Find("Canvas/LuckyWheelPopup")) {
      SceneKit kit(world);
      kit.Object("LuckyWheelPopup", *world.Find("Canvas")).SetActive(false);
    }
    Frames(39);
  }
  void SetLocalDay(int day, int hour = 12) {
    engine::CivilTime local;
    local.year = 2026;
    local.month = 6;
    local.day = day;
    local.hour = hour;
    services.clock.SetLocalTime(local);
  }
};

// One player's days, in order: each visit starts with the challenge road
// part-way, so a reset shows.
TEST_F(DailyRoutineTest, RunsOnceOnEachNewLocalDayWhateverTheClockDoes) {
  struct Step {
    const char* what;
    int localOffsetMinutes;
    int day;
    int hour;
    bool runs;
    const char* lastOpenDate;
  };
  const Step steps[] = {
      {"first start", 0, 10, 9, false, "06/10/2026"},
      {"a second visit that day", 0, 10, 20, false, "06/10/2026"},
      {"the next day", 0, 11, 9, true, "06/11/2026"},
      // Flying west: the local calendar shows the day before.
      {"a time zone crossed back a day", -600, 10, 23, false, "06/11/2026"},
      {"home again, the same day as before", 0, 11, 15, false, "06/11/2026"},
      {"the clock put back three days", 0, 8, 12, false, "06/08/2026"},
      {"the day after that", 0, 9, 12, true, "06/09/2026"},
      {"after a week", 0, 16, 12, true, "06/16/2026"},
  };
  for (const Step& step : steps) {
    services.clock.SetLocalOffsetMinutes(step.localOffsetMinutes);
    SetLocalDay(step.day, step.hour);
    save().SetInt(keys::ChallengeCurrentLevel, 4);
    save().SetInt(keys::ChallengePaidLevel, 5);
    VisitWithWheel();
    EXPECT_EQ(save().GetInt(keys::ChallengeCurrentLevel), step.runs ? 1 : 4) << step.what;
    EXPECT_EQ(save().GetInt(keys::ChallengePaidLevel), step.runs ? 2 : 5) << step.what;
    EXPECT_EQ(Object("Canvas/ChallengePage/Level").GetComponent<engine::Text>()->text(), step.runs ? "Lv. 1" : "Lv. 4")
        << step.what << ": the page shows the road as it is now";
    EXPECT_EQ(Shown("Canvas/LuckyWheelPopup"), step.runs) << step.what;
    EXPECT_EQ(save().GetString(keys::LastOpenDate), step.lastOpenDate) << step.what;
  }
}

TEST_F(DailyRoutineTest, WaitsAMomentBeforeOpeningTheWheel) {
  Visit();
  SetLocalDay(2);
  world.LoadScene("HomeScene");
  Frames(1);
  SceneKit kit(world);
  kit.Object("LuckyWheelPopup", *world.Find("Canvas")).SetActive(false);
  Frames(18);
  EXPECT_FALSE(Shown("Canvas/LuckyWheelPopup")) << "0.3 s in";
  Frames(12);
  EXPECT_TRUE(Shown("Canvas/LuckyWheelPopup")) << "0.5 s in";
}

// The gift calendar steps once per local day; while the after-win popups
// run, its page waits for them instead of opening over them.
TEST_F(DailyRoutineTest, TheGiftCalendarStepsOncePerDayAndWaitsForThePopupSequence) {
  struct Case {
    const char* what;
    bool sequenceRunning;
  };
  for (const Case c : {Case{"home at rest", false}, Case{"popups running", true}}) {
    save().DeleteAll();
    SetLocalDay(10);
    Visit();
    ASSERT_EQ(save().GetInt(keys::DailyRewardHighestDays), 1) << c.what;

    SetLocalDay(11);
    world.LoadScene("HomeScene");
    // The scene's components have started (the sequence resets itself when
    // it starts), and the routine's 0.4 s wait has not run out.
    Frames(2);
    engine::GameObject& controller = Object("Canvas/HomeController");
    auto* daily = controller.GetComponent<DailyReward>();
    if (!daily) daily = &controller.AddComponent<DailyReward>();
    auto* sequence = controller.GetComponent<HomeStateControl>();
    if (!sequence) sequence = &controller.AddComponent<HomeStateControl>();
    sequence->homeState = c.sequenceRunning ? HomeState::themeProgress : HomeState::origin;
    Frames(38);
    EXPECT_EQ(save().GetInt(keys::DailyRewardHighestDays), 2) << c.what;
    EXPECT_EQ(daily->autoOpenDailyRewardFlag, c.sequenceRunning) << c.what;

    sequence->homeState = HomeState::origin;
    Visit();
    EXPECT_EQ(save().GetInt(keys::DailyRewardHighestDays), 2) << c.what << ": a second visit that day";
  }
}

}  // namespace
}  // namespace tritile
