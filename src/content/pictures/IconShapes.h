#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// The symbols of the interface, each filling a square of `size` units
// around `centre`, drawn as stickers like the theme emblems.
class IconShapes {
 public:
  static void Padlock(Canvas& canvas, Vec2 centre, float size);
  static void UndoArrow(Canvas& canvas, Vec2 centre, float size);
  static void Magnifier(Canvas& canvas, Vec2 centre, float size);
  static void ShuffleArrows(Canvas& canvas, Vec2 centre, float size);
  static void Piggy(Canvas& canvas, Vec2 centre, float size);
  static void Gear(Canvas& canvas, Vec2 centre, float size);
  static void House(Canvas& canvas, Vec2 centre, float size);
  static void Cross(Canvas& canvas, Vec2 centre, float size);
  static void Plus(Canvas& canvas, Vec2 centre, float size);
};

}  // namespace tritile::content
