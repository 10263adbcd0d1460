#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Ink.h"
#include "content/pictures/PaintRandom.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// The pieces the background scenes are put together from. Every piece is
// soft and low in contrast: the board sits on top and must stay the
// thing the eye goes to.
class SceneParts {
 public:
  static void Sky(Canvas& canvas, Ink top, Ink bottom);
  static void Sky(Canvas& canvas, Ink top, Ink middle, Ink bottom);
  // A rolling band of land from `baseY` (a share of the height) down.
  static void Hill(Canvas& canvas, PaintRandom& random, float baseY, float amplitude, Ink top,
                   Ink bottom);
  static void Cloud(Canvas& canvas, Vec2 at, float size, Ink ink);
  static void Sun(Canvas& canvas, Vec2 at, float radius, Ink core, Ink glow);
  static void Moon(Canvas& canvas, Vec2 at, float radius, Ink ink);
  static void Stars(Canvas& canvas, PaintRandom& random, int count, float bottom, Ink ink);
  static void Pine(Canvas& canvas, Vec2 foot, float height, Ink ink, Ink snow);
  static void Flower(Canvas& canvas, Vec2 at, float size, Ink petals, Ink heart);
  static void Skyline(Canvas& canvas, PaintRandom& random, float baseY, float tallest, Ink ink,
                      Ink windows);
  static void Bird(Canvas& canvas, Vec2 at, float size, Ink ink);
};

}  // namespace tritile::content
