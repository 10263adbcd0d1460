#pragma once

#include <array>
#include <cstdint>

namespace engine {

// Which pairs of object layers report trigger contacts. Every pair does until
// told otherwise. Layers 0 to 31 can be switched off; an object on a layer
// outside that range is in contact with every layer, so a stray layer number
// never silently hides a contact.
class LayerCollisionMatrix {
 public:
  static constexpr int kLayerCount = 32;

  LayerCollisionMatrix() { rows_.fill(~std::uint32_t{0}); }

  // Symmetric: (a, b) and (b, a) are one setting.
  void SetLayersCollide(int a, int b, bool collide);
  // Inline: the trigger sweep asks this for every candidate pair.
  bool LayersCollide(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return true;
    return (rows_[static_cast<std::size_t>(a)] >> static_cast<unsigned>(b)) & 1u;
  }

 private:
  static bool InRange(int layer) { return layer >= 0 && layer < kLayerCount; }

  std::array<std::uint32_t, kLayerCount> rows_{};
};

}  // namespace engine
