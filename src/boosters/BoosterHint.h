#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace tritile {

class TileClick;

// Which board tiles a hint sends, in the order it sends them. An empty
// answer sends nothing. The board is walked layer by layer; a picture is
// looked up through TileLookup.
class BoosterHint {
 public:
  BoosterHint(const engine::World& world, const engine::GameObject* tilesContainer)
      : world_(world), tilesContainer_(tilesContainer) {}

  // The bar holds a pair of each tag: one more tile of the first tag that
  // has one, uncovered ones before covered ones.
  std::vector<TileClick*> GetOneTileFromOrigin(const std::vector<std::string>& tagsOfTwoTilesInSlot) const;
  // The bar holds one tile of each tag: two more of the first tag that
  // offers two uncovered, else one uncovered and one covered, else any two.
  std::vector<TileClick*> GetTwoTilesFromOrigin(const std::vector<std::string>& tagsOfOneTilesInSlot) const;
  // A whole group from the board, for the picture with the most uncovered
  // tiles first seen on the walk.
  std::vector<TileClick*> GetThreeTilesFromOrigin() const;
  std::vector<TileClick*> HintThreeTilesWithThreeEnabled(const std::string& tag) const;
  std::vector<TileClick*> HintThreeTilesWithTwoEnabled(const std::string& tag) const;
  std::vector<TileClick*> HintThreeTilesWithOneEnabled(const std::string& tag) const;

 private:
  // Every candidate of the board in walk order.
  std::vector<TileClick*> WalkBoard() const;

  const engine::World& world_;
  const engine::GameObject* tilesContainer_;
};

}  // namespace tritile
