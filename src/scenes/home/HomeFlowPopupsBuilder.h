#pragma once

#include "ads/AdmobCrossSceneManager.h"
#include "engine/GameObject.h"
#include "home/HomeStateControl.h"
#include "home/unlock/UnlockPopupManager.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The popups of the after-win sequence, wired into the popup manager and
// the cross-scene dispatcher: the progress popup with its bar, cat markers
// and flying cat, and the unlock popups of a theme, a scene and a coin
// gift. Every button that closes one carries the tag "HomeFlowButton".
void BuildHomeFlowPopups(SceneKit& kit, engine::GameObject& canvas, UnlockPopupManager& popups,
                         HomeStateControl& state, AdmobCrossSceneManager* cross);

}  // namespace tritile
