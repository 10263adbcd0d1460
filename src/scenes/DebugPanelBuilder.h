#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "level/GameManager.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The row of debug buttons a debug run shows at the bottom of the level:
// next and previous level, win, coins, remove a layer, clear and go, each
// handled by the level controller.
struct DebugPanel {
  engine::Handle<engine::GameObject> panel;
};

DebugPanel BuildDebugPanel(SceneKit& kit, engine::GameObject& canvas, GameManager& game);

}  // namespace tritile
