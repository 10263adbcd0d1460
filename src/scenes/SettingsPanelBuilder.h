#pragma once

#include <functional>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "levelend/SettingsMenu.h"
#include "scenes/SceneKit.h"

namespace tritile {

// Where the parts of a settings panel stand, from the top of the panel
// down; the level's panel has room for its home and restart buttons
// between the switches and the links.
struct SettingsPanelLayout {
  float titleY;
  float switchesY;
  engine::Vec2 linkSize;
  float rateY;
  float privacyY;
  float termsY;
  float feedbackY;
  float versionY;
};

// What the level's and the home scene's settings panels share: the title,
// the music and sound-effect switches, the links (rate, privacy policy,
// terms of use, feedback) and the build's version, wired to `menu`. The
// rate link does `onRate`, which differs between the scenes.
void BuildSettingsPanel(SceneKit& kit, engine::GameObject& box, SettingsMenu& menu,
                        const SettingsPanelLayout& layout, std::function<void()> onRate);

}  // namespace tritile
