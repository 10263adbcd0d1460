#pragma once

#include <string>
#include <vector>

#include "leveldesigner/LayerGrid.h"
#include "leveldesigner/TileCell.h"

namespace leveldesigner {

// A level as the designer builds it: layer 1 first.
struct DesignLayout {
  std::vector<LayerGrid> layers;

  int TileCount() const;
  // The layout text: layer by layer from layer 1, each layer from the top
  // row down and left to right, the order in which the tiles are drawn.
  std::string ToText() const;
  std::vector<TileCell> ToCells() const;
};

}  // namespace leveldesigner
