#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "level/LevelEndPanels.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The win and lose panels, hidden at first, and the LevelEndPanels that
// runs them: the win panel shows the stars and leads home, the lose panel
// describes the loss and offers a retry or the way home.
struct LevelEndPanelsParts {
  engine::Handle<LevelEndPanels> endPanels;
  engine::Handle<engine::GameObject> win;
  engine::Handle<engine::GameObject> lose;
  // Written by the level controller when the level is lost.
  engine::Handle<engine::Text> loseDescription;
};

LevelEndPanelsParts BuildLevelEndPanels(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
