#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The board's effects, all hidden at first: beneath the tiles the cat
// frames of the cat levels with their covers; over them the running cat,
// the bomb blast and the container the lightning strikes are drawn in.
struct LevelEffects {
  std::vector<engine::Handle<engine::GameObject>> catFrames;
  std::vector<engine::Handle<engine::GameObject>> catFrameCovers;
  engine::Handle<engine::GameObject> catRun;
  engine::Handle<engine::GameObject> bombExplode;
  engine::Handle<engine::GameObject> lightnings;
};

LevelEffects BuildLevelEffects(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
