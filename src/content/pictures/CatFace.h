#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Ink.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// A friendly cat's head, in the sticker style of the emblems, filling a
// square of `size` around `centre`. The look varies by fur, markings,
// eyes and what it wears, so twelve frames hold twelve different cats.
struct CatFace {
  enum class Markings { Plain, Tabby, Patch, Mask };
  enum class Eyes { Open, Happy, Wink };
  enum class Wear { None, Bell, Bow };

  Ink fur;
  Ink second;  // stripes, patch or mask
  Markings markings = Markings::Plain;
  Eyes eyes = Eyes::Open;
  Wear wear = Wear::None;
  Ink eyeColour = Ink::Hex(0x6AB84A);

  void Paint(Canvas& canvas, Vec2 centre, float size) const;
};

}  // namespace tritile::content
