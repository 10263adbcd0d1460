/*
 * Creates the board object with an inactive tile pool and the layer containers under it, and
 * returns handles to them all.
 */
#include "scenes/BoardBuilder.h"

#include <string>

namespace tritile {
namespace {

constexpr engine::Vec2 kBoardSize{1080, 1300};

}  // namespace

Board BuildBoard(SceneKit& kit, engine::GameObject& canvas) {
  Board made;
  engine::GameObject& board = kit.Object("Board", canvas, Board::kAt, kBoardSize);
  made.board = board;
  engine::GameObject& pool = kit.Object("TilePool", board);
  pool.SetActive(false);
  made.pool = pool;
  for (int i = 0; i < LevelGenerator::kLayerCount; ++i) {
    // Names count from one and the array from zero: layers[0] is "Layer1".
    made.layers[static_cast<std::size_t>(i)] = kit.Object("Layer" + std::to_string(i + 1), board);
  }
  return made;
}

}  // namespace tritile
