#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "platform/draw/FillGeometry.h"

namespace tritile::platform {

// The page's canvas, drawn through its 2D context: pictures, fills and
// tile glyphs by web/tritile-page.js, text pieces and clipped fans by the
// context directly. Every draw takes the affine map from a box of `width`
// x `height` pixels (y down from its top-left) to the canvas's pixels, so
// rotated and scaled objects look as placed. Pictures are uploaded once
// under an id and drawn by it from then on.
class PageCanvas {
 public:
  static void Begin(engine::Color canvasColour);
  static void UploadPicture(int id, const std::uint8_t* rgba, int width, int height);
  // Only the part `shown` of the picture, where a fill cuts it.
  static void DrawPicture(int id, const engine::Affine2& boxToPixel, int width, int height, FillGeometry::Part shown,
                          engine::Color tint);
  // The picture (or, with id -1, the tint alone) inside a fan: `fan` are
  // points of the object's local units, `localToPixel` maps them.
  static void DrawPictureInFan(int id, const engine::Affine2& boxToPixel, int width, int height, engine::Color tint,
                               const engine::Affine2& localToPixel, const std::vector<engine::Vec2>& fan);
  static void FillBox(const engine::Affine2& boxToPixel, float width, float height, engine::Color colour);
  // One glyph run (a tile's emoji) centred in the box and filling it.
  static void DrawGlyphs(std::string_view glyphs, bool ink, const engine::Affine2& boxToPixel, float width, float height,
                         engine::Color tint);
  // A piece of a laid-out line: its text in a CSS font, its baseline's
  // start at (x, baseline) of the box. An outline ring above 0 draws the
  // glyphs first in the outline colour around that spot.
  static void DrawTextPiece(std::string_view text, std::string_view cssFont, const engine::Affine2& boxToPixel,
                            float x, float baseline, engine::Color colour, float outlineRing,
                            engine::Color outlineColour);
};

}  // namespace tritile::platform
