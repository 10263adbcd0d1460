#pragma once

#include <span>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "level/GameManager.h"
#include "level/LevelDebugPanel.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The row of debug buttons a debug run shows along the bottom edge of the
// level, under the boosters: next and previous level, win, coins, remove a
// layer, clear and go, each handled by the panel's own LevelDebugPanel.
struct DebugPanel {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<LevelDebugPanel> debugPanel;
};

DebugPanel BuildDebugPanel(SceneKit& kit, engine::GameObject& canvas, GameManager& game,
                           std::span<const engine::Handle<engine::GameObject>> tileLayers);

}  // namespace tritile
