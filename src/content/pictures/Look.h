#pragma once

#include "content/pictures/Canvas.h"
#include "content/pictures/Ink.h"
#include "content/pictures/Shape.h"

namespace tritile::content {

// The house style every picture shares: soft shadows below, a darker edge
// under rounded bodies, a gentle top-to-bottom gradient and a gloss on
// what should look pressable. Keeping it here keeps over a hundred pictures alike.
class Look {
 public:
  // The warm palette the game is painted in.
  static constexpr Ink kGoldDeep = Ink::Hex(0xC98A1E);
  static constexpr Ink kBrown = Ink::Hex(0x8A5A34);
  static constexpr Ink kInk = Ink::Hex(0x4A3428);  // outlines: warm dark brown, never black
  static constexpr Ink kShadow = Ink::Hex(0x3A2410, 0.32f);
  static constexpr Ink kWhite = Ink::Hex(0xFFFFFF);

  // A highlight band over the upper part of `body`.
  static void Gloss(Canvas& canvas, const Shape& body, float strength);
  // A flat shape with a warm outline, the way icons and emblems are drawn.
  static void Outlined(Canvas& canvas, const Shape& shape, const Paint& paint, float outline);
  // A vertical two-tone gradient over the shape's own box.
  static Paint TopLit(const Shape& shape, Ink colour, float light = 0.28f, float dark = 0.12f);
};

}  // namespace tritile::content
