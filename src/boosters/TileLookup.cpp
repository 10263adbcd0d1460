/*
 * Gathers the live tiles under a tag, topmost first, and tells whether a tile is still free.
 */
#include "boosters/TileLookup.h"

#include <algorithm>

#include "engine/World.h"
#include "level/TileClick.h"

namespace tritile {

std::vector<TileClick*> TileLookup::ByTag(const engine::World& world, const std::string& tag) {
  std::vector<TileClick*> tiles;
  for (engine::GameObject* object : world.FindAll(tag)) {
    // The tag is compared again and dying objects are dropped, whatever FindAll handed back.
    if (object->tag() != tag || object->isDestroying()) continue;
    auto* tile = object->GetComponent<TileClick>();
    if (tile && !tile->isCrushing) tiles.push_back(tile);
  }
  std::reverse(tiles.begin(), tiles.end());
  return tiles;
}

bool TileLookup::IsCandidate(const TileClick& tile) {
  return tile.currentState == TileState::origin && !tile.isTargeted && !tile.isCrushing;
}

}  // namespace tritile
