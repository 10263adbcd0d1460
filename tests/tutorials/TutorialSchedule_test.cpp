// Which tutorial each level shows for every saved step: each rule shows its
// tutorial while the step is at or below its own threshold, saves its step,
// and every other level and the other moment (scene start or first move)
// show nothing.
#include <gtest/gtest.h>

#include "tutorials/TutorialSchedule.h"

namespace tritile::testing {
namespace {

enum class When { start, waitsForTile, firstMove };

struct Rule {
  int level;
  When when;
  TutorialsType type;
  int showsUpTo;  // the highest saved step that still shows it
  int step;       // what is saved when it is scheduled
  float delay;
};

const Rule kRules[] = {
    {1, When::start, TutorialsType::Gameplay, 0, 1, 1.3f},
    {2, When::waitsForTile, TutorialsType::Undo, 1, 2, 0.3f},
    {3, When::start, TutorialsType::Hint, 2, 3, 1.3f},
    {4, When::start, TutorialsType::Shuffle, 3, 4, 1.3f},
    {5, When::start, TutorialsType::TileBombTip, 6, 7, 1.3f},
    {11, When::firstMove, TutorialsType::FanBombTip, 7, 8, 0.5f},
    {41, When::firstMove, TutorialsType::QuestionTileTip, 9, 10, 0.5f},
    {61, When::firstMove, TutorialsType::LightningTileTip, 10, 11, 0.5f},
};

TEST(TutorialSchedule, EachTutorialLevelShowsItsTutorialOnlyUpToItsSavedStep) {
  for (const Rule& rule : kRules) {
    for (int showed = 0; showed <= 11; ++showed) {
      SCOPED_TRACE(::testing::Message() << "level " << rule.level << ", ShowedTutorial " << showed);
      const bool shows = showed <= rule.showsUpTo;
      const auto start = TutorialSchedule::OnStart(showed, rule.level);
      const auto firstMove = TutorialSchedule::OnPlaying(showed, rule.level, rule.level);
      const ScheduledTutorial expected{rule.type, rule.delay, rule.step};

      EXPECT_EQ(start.waitForUndo, shows && rule.when == When::waitsForTile);
      if (shows && rule.when == When::start) {
        EXPECT_EQ(start.show, expected);
      } else {
        EXPECT_FALSE(start.show.has_value());
      }
      if (shows && rule.when == When::firstMove) {
        EXPECT_EQ(firstMove, expected);
      } else {
        EXPECT_FALSE(firstMove.has_value());
      }
    }
  }
  EXPECT_EQ(TutorialSchedule::Undo(), (ScheduledTutorial{TutorialsType::Undo, 0.3f, 2}));
}

TEST(TutorialSchedule, LevelsWithoutATutorialShowNothingWhateverTheStep) {
  for (const int level : {6, 7, 10, 12, 40, 42, 60, 62, 1599}) {
    for (int showed = 0; showed <= 11; ++showed) {
      SCOPED_TRACE(::testing::Message() << "level " << level << ", ShowedTutorial " << showed);
      EXPECT_EQ(TutorialSchedule::OnStart(showed, level), TutorialSchedule::AtStart{});
      EXPECT_FALSE(TutorialSchedule::OnPlaying(showed, level, level).has_value());
    }
  }
}

// The gold brick's level lies beyond the last level; were it reached, its
// tip would show only on the player's furthest level.
TEST(TutorialSchedule, TheGoldBrickTipWantsTheHighestLevel) {
  const ScheduledTutorial tip{TutorialsType::GoldBrickTip, 0.5f, 9};
  EXPECT_EQ(TutorialSchedule::OnPlaying(8, 9999, 9999), tip);
  EXPECT_FALSE(TutorialSchedule::OnPlaying(9, 9999, 9999).has_value());
  EXPECT_FALSE(TutorialSchedule::OnPlaying(8, 9999, 10000).has_value());
}

}  // namespace
}  // namespace tritile::testing
