/*
 * Flattens a stack of layer grids into comma-separated layout text or a list of cells. Both forms
 * number layers from 1, while the vector counts from 0.
 */
#include "leveldesigner/DesignLayout.h"

namespace leveldesigner {

int DesignLayout::TileCount() const {
  int count = 0;
  for (const LayerGrid& layer : layers) count += layer.Count();
  return count;
}

std::string DesignLayout::ToText() const {
  std::string text;
  for (size_t i = 0; i < layers.size(); ++i) {
    const LayerGrid& layer = layers[i];
    const int layerNumber = static_cast<int>(i) + 1;
    for (int row = BoardGeometry::rows - 1; row >= 0; --row) {
      for (int column = 0; column < BoardGeometry::columns; ++column) {
        if (!layer.Has(column, row)) continue;
        if (!text.empty()) text += ',';
        // Each tile packs into decimal digits: layer 2, kind 3, column 3, row 6 gives 2336. Column
        // and row must stay below 10, or they would spill into the digit to their left.
        text += std::to_string(layerNumber * 1000 + layer.Kind() * 100 + column * 10 + row);
      }
    }
  }
  return text;
}

std::vector<TileCell> DesignLayout::ToCells() const {
  std::vector<TileCell> cells;
  for (size_t i = 0; i < layers.size(); ++i) {
    for (int column = 0; column < BoardGeometry::columns; ++column) {
      for (int row = 0; row < BoardGeometry::rows; ++row) {
        if (layers[i].Has(column, row)) {
          cells.push_back({static_cast<int>(i) + 1, layers[i].Kind(), column, row});
        }
      }
    }
  }
  return cells;
}

}  // namespace leveldesigner
