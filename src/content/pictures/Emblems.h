#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Vec2.h"

namespace tritile::content {

// Simple drawn objects, each filling a square of `size` units around
// `centre`: the theme emblems, and the objects the gold-brick tiles gild.
// Flat colours with a warm outline and one highlight, like a sticker.
class Emblems {
 public:
  static void Apple(Canvas& canvas, Vec2 centre, float size);
  static void Cherries(Canvas& canvas, Vec2 centre, float size);
  static void Gate(Canvas& canvas, Vec2 centre, float size);
  static void Fan(Canvas& canvas, Vec2 centre, float size);
  static void Lantern(Canvas& canvas, Vec2 centre, float size);
  static void Lipstick(Canvas& canvas, Vec2 centre, float size);
  static void Mirror(Canvas& canvas, Vec2 centre, float size);
  static void Cupcake(Canvas& canvas, Vec2 centre, float size);
  static void Donut(Canvas& canvas, Vec2 centre, float size);
  static void Burger(Canvas& canvas, Vec2 centre, float size);
  static void Handbag(Canvas& canvas, Vec2 centre, float size);
  static void Fish(Canvas& canvas, Vec2 centre, float size);
  static void Shoe(Canvas& canvas, Vec2 centre, float size);
  static void Shirt(Canvas& canvas, Vec2 centre, float size);
  static void Smiley(Canvas& canvas, Vec2 centre, float size);
  static void Spade(Canvas& canvas, Vec2 centre, float size);
  static void Paw(Canvas& canvas, Vec2 centre, float size);
  static void Gem(Canvas& canvas, Vec2 centre, float size);
  static void MahjongTile(Canvas& canvas, Vec2 centre, float size);
  static void Flower(Canvas& canvas, Vec2 centre, float size);
  static void Crown(Canvas& canvas, Vec2 centre, float size);
  static void WaterDrop(Canvas& canvas, Vec2 centre, float size);
};

}  // namespace tritile::content
