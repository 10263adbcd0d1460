#pragma once

#include "foundation/BoosterType.h"

namespace tritile {

// What the booster buttons need of the level shop, which is built on top
// of them: offering one booster in its popup when the player is out of
// stock and short of coins.
class BoosterShop {
 public:
  virtual ~BoosterShop() = default;
  virtual void OfferBooster(BoosterType type) = 0;
};

}  // namespace tritile
