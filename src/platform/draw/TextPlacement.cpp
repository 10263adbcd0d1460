/*
 * Works out the size, box and transform a label is laid out and drawn with, then where its block
 * and lines start. Of fills the placement first; Top and Left then combine its row, column and box
 * with a finished layout, in layout pixels.
 */
#include "platform/draw/TextPlacement.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/draw/ScenePainter.h"
#include "platform/draw/SpriteSizing.h"

namespace tritile::platform {

std::optional<TextPlacement> TextPlacement::Of(const engine::Text& text, const engine::Affine2& toPixel) {
  if (text.VisibleAlpha() <= ScenePainter::kInvisible || text.text().empty()) return std::nullopt;
  engine::Vec2 size = text.gameObject().size();
  engine::Vec2 scale = toPixel.Scale();
  if (scale.x <= 0.0f || scale.y <= 0.0f) return std::nullopt;
  float wanted = text.fontSize() * scale.y;
  if (wanted < 1.0f) return std::nullopt;
  TextPlacement placement;
  placement.pixelSize = SpriteSizing::QuantizedPixelSize(wanted);
  // What rounding took away: 33 wanted pixels set at 32 give k = 1.03, so the box shrinks by k
  // here and boxToLocal scales it back.
  float k = wanted / static_cast<float>(placement.pixelSize);
  placement.boxWidth = size.x * scale.x / k;
  placement.boxHeight = size.y * scale.y / k;
  // Layout (0, 0) lands on the local top-left corner, as local coordinates are centred with y up;
  // hence the negative y scale.
  engine::Affine2 boxToLocal{k / scale.x, 0.0f, 0.0f, -k / scale.y, -size.x * 0.5f, size.y * 0.5f};
  placement.boxToPixel = toPixel * boxToLocal;
  int align = static_cast<int>(text.alignment());
  // Alignment counts row by row: 5 gives column 2, row 1, the right of the middle row.
  placement.column = align % 3;
  placement.row = align / 3;
  return placement;
}

float TextPlacement::Top(const TextBlock& block) const {
  // A block taller than its box gets a negative top in the middle and lower rows.
  return row == 0 ? 0.0f : row == 1 ? (boxHeight - block.height()) * 0.5f : boxHeight - block.height();
}

float TextPlacement::Left(const TextLine& line) const {
  return column == 0 ? 0.0f : column == 1 ? (boxWidth - line.width) * 0.5f : boxWidth - line.width;
}

}  // namespace tritile::platform
