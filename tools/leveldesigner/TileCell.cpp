/*
 * Unpacks each layer's decimal cords into tile cells, layer 1 first; a cord of 345 becomes kind 3,
 * column 4, row 5.
 */
#include "leveldesigner/TileCell.h"

namespace leveldesigner {

std::vector<TileCell> TileCell::FromDecoded(const tritile::DecodedLevel& decoded) {
  std::vector<TileCell> cells;
  for (int layer = 1; layer <= tritile::DecodedLevel::maxLayers; ++layer) {
    for (int cord : decoded.LayerCords(layer)) {
      cells.push_back({layer, cord / 100, (cord % 100) / 10, cord % 10});
    }
  }
  return cells;
}

}  // namespace leveldesigner
