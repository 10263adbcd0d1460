#pragma once

namespace tritile {

// The first-time tutorials and special-tile tips of the level scene.
enum class TutorialsType {
  Gameplay = 0,
  Undo = 1,
  Hint = 2,
  Shuffle = 3,
  TileBombTip = 4,
  FanBombTip = 5,
  GoldBrickTip = 6,
  QuestionTileTip = 7,
  LightningTileTip = 8,
  Puzzle = 9,
};

}  // namespace tritile
