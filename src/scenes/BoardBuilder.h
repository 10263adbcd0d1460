#pragma once

#include <array>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "level/LevelGenerator.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The board: one container per tile layer, bottom first, and the hidden
// pool the generator keeps spare tiles in.
struct Board {
  // Where the board sits, between the top bar and the slot bar; the cat
  // frames cover it at the same place.
  static constexpr engine::Vec2 kAt{0, 110};

  engine::Handle<engine::GameObject> board;
  engine::Handle<engine::GameObject> pool;
  std::array<engine::Handle<engine::GameObject>, LevelGenerator::kLayerCount> layers;
};

Board BuildBoard(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
