#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace tritile {

class TileClick;

// "Looking up a picture": every tile bearing the tag, in draw order (layers
// in order, tiles of a layer in order), then reversed, so the topmost tile
// comes first. Tiles whose crush has begun are already off the board and
// are left out.
class TileLookup {
 public:
  static std::vector<TileClick*> ByTag(const engine::World& world, const std::string& tag);
  // Lying on the board and not promised to a propeller or a strike.
  static bool IsCandidate(const TileClick& tile);
};

}  // namespace tritile
