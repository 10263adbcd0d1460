#pragma once

#include <cstdint>

#include "foundation/SaveKeys.h"
#include "support/LevelScene.h"

namespace tritile::testing {

// The level scene for a player who has seen every booster tutorial, at the
// seed these tests were written with.
class BoosterScene : public LevelScene {
 public:
  explicit BoosterScene(std::uint64_t seed = 5) : LevelScene(seed) { save().SetInt(keys::ShowedTutorial, 11); }
};

}  // namespace tritile::testing
