#pragma once

#include "content/sound/Signal.h"

namespace tritile::content {

// What happens on the board: taps, crushes, boosters, special tiles and the
// cat.
class BoardSounds {
 public:
  static Signal TileTap();
  // A tap on a covered tile: a low wooden knock, duller than TileTap.
  static Signal CoveredTileTap();
  static Signal Crush();
  static Signal Undo();
  static Signal Hint();
  static Signal Shuffle();
  static Signal TileSmoke();
  static Signal BombActivate();
  static Signal FanBombFlying();
  static Signal FanBombExplode();
  static Signal LightningCharge();
  static Signal LightningStrike();
  static Signal CatRun();
  static Signal CatDropToButton();
  static Signal CatGiftBagFlyIn();
};

}  // namespace tritile::content
