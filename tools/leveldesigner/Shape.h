#pragma once

namespace leveldesigner {

// The outlines a layout is drawn from. Each is a region of the board in
// tile pitches (u across from the centre line, v up from row 0), so the
// same outline can be laid on either offset grid.
enum class ShapeKind {
  block, diamond, oval, ring, heart, plus, saltire, hourglass, pyramid, vee, bridge,
  towers, stripes, checker, wings, crown, frame, letter,
  // Shapes without a mirror axis.
  zigzag, wedge, hook, letterAsym
};

struct Shape {
  ShapeKind kind = ShapeKind::block;
  float halfWidth = 2.0f;
  float halfHeight = 2.0f;
  float centreV = 4.3f;
  float centreU = 0.0f;
  float thickness = 1.0f;
  int glyph = 0;

  // Whether (u, v) lies in the shape shrunk by `inset` pitches all round.
  bool Contains(float inset, float u, float v) const;
  bool IsSymmetricKind() const;
  const char* Name() const;
};

}  // namespace leveldesigner
