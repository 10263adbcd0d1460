#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The level's settings popup, hidden at first: home and restart leave the
// level through the level controller on `managers`; the close button hides
// the popup again.
struct SettingsPopup {
  engine::Handle<engine::GameObject> popup;
};

SettingsPopup BuildSettingsPopup(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& managers);

}  // namespace tritile
