#include "leveldesigner/LayerGrid.h"

#include <array>
#include <utility>
#include <vector>

namespace leveldesigner {
namespace {

bool InGrid(int column, int row) {
  return column >= 0 && column < BoardGeometry::columns && row >= 0 && row < BoardGeometry::rows;
}

}  // namespace

bool LayerGrid::Has(int column, int row) const {
  return InGrid(column, row) && cells.test(column * BoardGeometry::rows + row);
}

void LayerGrid::Set(int column, int row, bool on) {
  if (InGrid(column, row)) cells.set(column * BoardGeometry::rows + row, on);
}

bool LayerGrid::IsMirrorSymmetric() const {
  for (int c = 0; c < BoardGeometry::columns; ++c) {
    const int m = BoardGeometry::MirrorColumn(kind, c);
    for (int r = 0; r < BoardGeometry::rows; ++r) {
      if (Has(c, r) && (m < 0 || !Has(m, r))) return false;
    }
  }
  return true;
}

int LayerGrid::SupportFrom(const LayerGrid& below, int column, int row) const {
  // Tiles of neighbouring layers are offset by at most half a pitch, so
  // only the 3 x 3 cells around the same column and row can overlap; which
  // of them do depends on the two kinds alone.
  using Offsets = std::vector<std::pair<int, int>>;
  static const std::array<std::array<Offsets, 4>, 4> overlaps = [] {
    std::array<std::array<Offsets, 4>, 4> table;
    for (int above = 0; above < 4; ++above) {
      for (int under = 0; under < 4; ++under) {
        for (int dc = -1; dc <= 1; ++dc) {
          for (int dr = -1; dr <= 1; ++dr) {
            if (BoardGeometry::Overlap(above, 3, 4, under, 3 + dc, 4 + dr)) table[above][under].push_back({dc, dr});
          }
        }
      }
    }
    return table;
  }();
  const auto index = [](int k) { return static_cast<size_t>(k >= 0 && k < 4 ? k : 3); };
  int support = 0;
  for (const auto& [dc, dr] : overlaps[index(kind)][index(below.Kind())]) support += below.Has(column + dc, row + dr);
  return support;
}

int LayerGrid::Neighbours(int column, int row) const {
  return Has(column - 1, row) + Has(column + 1, row) + Has(column, row - 1) + Has(column, row + 1);
}

}  // namespace leveldesigner
