#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The home scene's start button with its three looks (normal, hard and
// super hard, the last two with a badge); the home controller shows one.
// A press is sent to `controller`.
struct StartButton {
  engine::Handle<engine::Image> image;
  engine::Handle<engine::GameObject> normal;
  engine::Handle<engine::GameObject> hard;
  engine::Handle<engine::GameObject> superHard;
};

StartButton BuildStartButton(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller);

}  // namespace tritile
