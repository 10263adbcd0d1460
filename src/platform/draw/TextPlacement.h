#pragma once

#include <optional>
#include <string_view>

#include "engine/Math.h"
#include "platform/draw/TextLayout.h"

namespace engine {
class Text;
}  // namespace engine

namespace tritile::platform {

// Where a label's lines go. The layout is made at a rounded pixel size in
// a box of that size's pixels; everything is drawn scaled by what the
// rounding took away.
struct TextPlacement {
  int pixelSize = 0;
  float boxWidth = 0.0f;   // layout pixels
  float boxHeight = 0.0f;  // layout pixels
  // Layout pixels (y down from the box's top-left) to target pixels.
  engine::Affine2 boxToPixel;
  int column = 0;  // left, centre, right
  int row = 0;     // upper, middle, lower

  // Nothing when the label shows nothing: empty, invisible, or too small.
  static std::optional<TextPlacement> Of(const engine::Text& text, const engine::Affine2& toPixel);
  // Where the block's first line starts, from the box's top.
  float Top(const TextBlock& block) const;
  // Where a line starts, from the box's left.
  float Left(const TextLine& line) const;

  // Text of the outlined role is ringed by its glyphs in the outline
  // colour: the ring's width against the glyph size, and its colour (a
  // deep brown that reads on light and dark alike).
  static constexpr std::string_view kOutlinedRole = "outlined";
  static constexpr float kOutlineShare = 0.07f;
  static constexpr engine::Color kOutlineColour{0.24f, 0.12f, 0.05f, 1.0f};
};

}  // namespace tritile::platform
