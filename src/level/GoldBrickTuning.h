#pragma once

#include "foundation/GlobalVariables.h"
#include "presentation/tips/TutorialLevels.h"

namespace tritile {

// Gold bricks start at the level of their tutorial. The shipped tutorial level
// lies above the last level, which switches them off for every main level.
struct GoldBrickTuning {
  static constexpr bool enabled =
      TutorialLevels::tutorialLevelOfGoldBrick <= GlobalVariables::maxLevel;
};

}  // namespace tritile
