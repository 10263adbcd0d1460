#pragma once

#include "content/pictures/Canvas.h"

namespace tritile::content {

// The gold coin: on tiles, in the shop and on the counters. The paw coin
// is the same coin struck with a paw instead of a star.
class CoinFace {
 public:
  enum class Mark { Star, Paw };
  static void Paint(Canvas& canvas, Mark mark);
};

}  // namespace tritile::content
