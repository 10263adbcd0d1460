/*
 * Works out where tiles lie, which of them overlap, which column mirrors another and which columns
 * fit the play area, all from the game's TilePlacement. U and V keep one offset per kind and add
 * the column or row, while the other checks call Position each time.
 */
#include "leveldesigner/BoardGeometry.h"

#include <array>
#include <cmath>

#include "level/TilePlacement.h"

namespace leveldesigner {

engine::Vec2 BoardGeometry::Position(int kind, int column, int row) {
  return tritile::TilePlacement::LocalPosition(kind, column, row, 0.0f);
}

// The placement is linear in column and row, so one offset per kind
// describes the whole grid; the designer asks for these millions of times.
float BoardGeometry::U(int kind, int column) {
  // Filled once, on the first call.
  static const std::array<float, 10> offsets = [] {
    std::array<float, 10> table{};
    for (int k = 0; k < 10; ++k) table[k] = (Position(k, 0, 0).x - centreX) / tritile::TilePlacement::tilePitch;
    return table;
  }();
  // The remainder keeps the index inside the table: kind 13 reads entry 3.
  return offsets[static_cast<size_t>(kind) % 10] + static_cast<float>(column);
}

float BoardGeometry::V(int kind, int row) {
  static const std::array<float, 10> offsets = [] {
    std::array<float, 10> table{};
    for (int k = 0; k < 10; ++k) table[k] = Position(k, 0, 0).y / tritile::TilePlacement::tilePitch;
    return table;
  }();
  return offsets[static_cast<size_t>(kind) % 10] + static_cast<float>(row);
}

bool BoardGeometry::Overlap(int kindA, int columnA, int rowA, int kindB, int columnB, int rowB) {
  const engine::Vec2 a = Position(kindA, columnA, rowA);
  const engine::Vec2 b = Position(kindB, columnB, rowB);
  // Strictly less, so tiles exactly 128 apart merely touch.
  return std::fabs(a.x - b.x) < 2 * tileHalf && std::fabs(a.y - b.y) < 2 * tileHalf;
}

int BoardGeometry::MirrorColumn(int kind, int column) {
  const float mirroredX = 2 * centreX - Position(kind, column, 0).x;
  for (int c = 0; c < columns; ++c) {
    // An exact match: a mirror point between two columns gives -1.
    if (Position(kind, c, 0).x == mirroredX) return c;
  }
  return -1;
}

bool BoardGeometry::ColumnFits(int kind, int column) {
  const float x = Position(kind, column, 0).x;
  // Touching the edge still fits.
  return x - tileHalf >= playLeft && x + tileHalf <= playRight;
}

}  // namespace leveldesigner
