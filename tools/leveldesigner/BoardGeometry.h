#pragma once

#include "engine/Math.h"

namespace leveldesigner {

// Board facts the designer needs, all derived from the game's own
// placement so that what the tools check is what the player sees.
class BoardGeometry {
 public:
  static constexpr int columns = 8;
  static constexpr int rows = 9;
  // The vertical centre line of the board: a kind-1 column 3.5 and a kind-3
  // column 3 both sit at x = 6.
  static constexpr float centreX = 6.0f;
  // Where the middle of a well-centred layout lies, in rows above the
  // corrected centre: rows 1, 2 and 488 of the table all sit there.
  static constexpr float centreLineRows = (12.0f + 73.0f) / 2.0f / 128.0f;
  // The area tiles must stay inside, in canvas units around the layer
  // containers' origin: the screen width, and ±5 rows around the centre line.
  static constexpr float playLeft = -540.0f;
  static constexpr float playRight = 540.0f;
  static constexpr float playBottom = centreLineRows * 128.0f - 640.0f;
  static constexpr float playTop = centreLineRows * 128.0f + 640.0f;
  static constexpr float tileHalf = 64.0f;

  // Position of a tile with an uncorrected centre of 0.
  static engine::Vec2 Position(int kind, int column, int row);
  // In tile pitches: u across from the centre line, v up from row 0.
  static float U(int kind, int column);
  static float V(int kind, int row);
  // Two tiles of neighbouring layers overlap when their squares do.
  static bool Overlap(int kindA, int columnA, int rowA, int kindB, int columnB, int rowB);
  // Column that mirrors this one about the centre line, or -1 if none.
  static int MirrorColumn(int kind, int column);
  // A tile inside the play area for some centre of a centred layout: every
  // column but kind 3's column 7, whose right half would leave the screen.
  static bool ColumnFits(int kind, int column);
};

}  // namespace leveldesigner
