#pragma once

#include <vector>

namespace tritile {

// One level's layout as the generator uses it: every layer's stored values
// (kind * 100 + column * 10 + row) in text order, layer 1 first.
struct DecodedLevel {
  static constexpr int maxLayers = 18;

  int totalTileCount = 0;
  // Never below 2: a level whose codes all lie on layer 1 still flies in
  // two layer containers, and the fly-in waits for the top one.
  int totalLayers = 2;
  // The generator starts from an empty range (min above max) so the first
  // layer-1 code sets both ends.
  float bottomMinY = 100.0f;
  float bottomMaxY = 0.0f;
  float bottomCenterY = 0.0f;
  // Always maxLayers lists, empty ones included, so layer i is element i - 1.
  std::vector<std::vector<int>> allActiveLayerCords =
      std::vector<std::vector<int>>(maxLayers);

  const std::vector<int>& LayerCords(int layer) const { return allActiveLayerCords.at(layer - 1); }
};

}  // namespace tritile
