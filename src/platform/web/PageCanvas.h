#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/ColorRuns.h"

namespace tritile::platform {

// The page's canvas, drawn through its 2D context by web/tritile-page.js.
// Every draw takes the affine map from a box of `width` x `height` pixels
// (y down from its top-left) to the canvas's pixels, so rotated and scaled
// objects look as placed. Pictures are uploaded once under an id and drawn
// by it from then on.
class PageCanvas {
 public:
  // A part of a picture, as fractions of it from its top-left.
  struct Part {
    float left = 0.0f;
    float top = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
  };

  static void Begin(engine::Color canvasColour);
  static void UploadPicture(int id, const std::uint8_t* rgba, int width, int height);
  // Only the part `shown` of the picture, where a fill cuts it.
  static void DrawPicture(int id, const engine::Affine2& boxToPixel, int width, int height, Part shown,
                          engine::Color tint);
  static void FillBox(const engine::Affine2& boxToPixel, float width, float height, engine::Color colour);
  // One glyph run (a tile's emoji) centred in the box and filling it.
  static void DrawGlyphs(std::string_view glyphs, bool ink, const engine::Affine2& boxToPixel, float width, float height,
                         engine::Color tint);
  // Runs of text in their colours, lines broken at '\n'; a line wider than
  // the box is set smaller to fit. column and row: 0 left/upper, 1
  // centre/middle, 2 right/lower.
  static void DrawText(const std::vector<engine::TextRun>& runs, std::string_view fontRole, float pixelSize,
                       int column, int row, const engine::Affine2& boxToPixel, float width, float height,
                       float alpha);
};

}  // namespace tritile::platform
