#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "levelend/SettingsMenu.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The level's settings popup, hidden at first: the music and sound-effect
// switches, home and restart (through the level controller on `managers`),
// the links (rate, privacy policy, terms of use, feedback) and the build's
// version; the close button hides it again.
struct SettingsPopup {
  engine::Handle<engine::GameObject> popup;
  engine::Handle<SettingsMenu> menu;
};

SettingsPopup BuildSettingsPopup(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& managers);

}  // namespace tritile
