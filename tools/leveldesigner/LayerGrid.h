#pragma once

#include <bitset>

#include "leveldesigner/BoardGeometry.h"

namespace leveldesigner {

// The tiles of one layer: one offset kind, a set of (column, row) cells.
class LayerGrid {
 public:
  explicit LayerGrid(int layerKind = 1) : kind(layerKind) {}

  int Kind() const { return kind; }
  bool Has(int column, int row) const;
  void Set(int column, int row, bool on = true);
  int Count() const { return static_cast<int>(cells.count()); }
  bool Empty() const { return cells.none(); }
  bool IsMirrorSymmetric() const;
  // Number of tiles of `below` (the layer underneath) this cell rests on.
  int SupportFrom(const LayerGrid& below, int column, int row) const;
  // Tiles of this layer that share a row or column edge with the cell.
  int Neighbours(int column, int row) const;
  bool operator==(const LayerGrid& other) const = default;

 private:
  int kind;
  std::bitset<BoardGeometry::columns * BoardGeometry::rows> cells;
};

}  // namespace leveldesigner
