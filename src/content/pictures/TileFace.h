#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Ink.h"
#include "content/pictures/Shape.h"

namespace tritile::content {

// The rounded slab every tile is: its shape, and the slab painted in a
// colour with its deeper bottom edge and soft shadow. The gold brick
// uses the same slab so it covers the face exactly.
class TileFace {
 public:
  static Shape Body(const Canvas& canvas);
  static float EdgeDepth(const Canvas& canvas);
  static void Paint(Canvas& canvas, Ink top, Ink bottom, Ink edge);
};

}  // namespace tritile::content
