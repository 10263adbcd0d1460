/*
 * Picks the tutorial to show from the numbers passed in and keeps no state. The caller has to save
 * the returned step itself, or the same rule would match again on the next call.
 */
#include "tutorials/TutorialSchedule.h"

#include "presentation/tips/TutorialLevels.h"

namespace tritile {

TutorialSchedule::AtStart TutorialSchedule::OnStart(int showed, int level) {
  using L = TutorialLevels;
  const auto after = [](TutorialsType type, int step) {
    return AtStart{ScheduledTutorial{type, kStartDelaySeconds, step}, false};
  };
  if (showed == 0 && level == 1) return after(TutorialsType::Gameplay, 1);
  // Returns only the wait flag, so the step stays as it was until a tile is in the bar. A player
  // who arrives with step 3 fails this test and is not taught undo afterwards.
  if (level == L::tutorialLevelOfUndo && showed <= 1) return {std::nullopt, true};
  if (level == L::tutorialLevelOfHint && showed <= 2) return after(TutorialsType::Hint, 3);
  if (level == L::tutorialLevelOfShuffle && showed <= 3) return after(TutorialsType::Shuffle, 4);
  if (level == L::tutorialLevelOfTileBomb && showed <= 6) return after(TutorialsType::TileBombTip, 7);
  return {};
}

std::optional<ScheduledTutorial> TutorialSchedule::OnPlaying(int showed, int level, int highestLevel) {
  using L = TutorialLevels;
  const auto after = [](TutorialsType type, int step) {
    return ScheduledTutorial{type, kFirstMoveDelaySeconds, step};
  };
  if (level == L::tutorialLevelOfPropeller && showed <= 7) return after(TutorialsType::FanBombTip, 8);
  // Replaying this level after highestLevel has moved past it gives no tip, even when the saved
  // step is still 8 or less.
  if (level == L::tutorialLevelOfGoldBrick && level == highestLevel && showed <= 8) {
    return after(TutorialsType::GoldBrickTip, 9);
  }
  if (level == L::tutorialLevelOfQuestionTile && showed <= 9) return after(TutorialsType::QuestionTileTip, 10);
  if (level == L::tutorialLevelOfLightningTile && showed <= 10) return after(TutorialsType::LightningTileTip, 11);
  return std::nullopt;
}

ScheduledTutorial TutorialSchedule::Undo() { return {TutorialsType::Undo, kUndoDelaySeconds, 2}; }

}  // namespace tritile
