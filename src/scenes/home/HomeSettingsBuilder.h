#pragma once

#include "engine/GameObject.h"
#include "levelend/SettingsMenu.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The home page's settings button ("SettingsButton" under `page`) and the
// home scene's settings popup ("Canvas/HomeSettingsPopup"): the music and
// sound-effect switches, the store rating link, privacy policy, terms of
// use, feedback and the build's version. SettingsMenu goes on the
// controller.
SettingsMenu& BuildHomeSettings(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& page,
                                engine::GameObject& controller);

}  // namespace tritile
