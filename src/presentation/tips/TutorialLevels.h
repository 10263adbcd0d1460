#pragma once

#include <cstdint>

namespace tritile {

// The level that introduces each booster and special tile with its tutorial.
// The boosters, the level generator, the home page and the cat gift all ask
// these, so they live with the tutorials.
struct TutorialLevels {
  static constexpr std::int32_t tutorialLevelOfUndo = 2;
  static constexpr std::int32_t tutorialLevelOfHint = 3;
  static constexpr std::int32_t tutorialLevelOfShuffle = 4;
  static constexpr std::int32_t tutorialLevelOfTileBomb = 5;
  static constexpr std::int32_t tutorialLevelOfPropeller = 11;
  static constexpr std::int32_t tutorialLevelOfQuestionTile = 41;
  static constexpr std::int32_t tutorialLevelOfLightningTile = 61;
  // Also the first level with gold bricks.
  static constexpr std::int32_t tutorialLevelOfGoldBrick = 9999;
};

}  // namespace tritile
