#pragma once

#include "engine/GameObject.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The home scene's notice that the photo wall is still to come, shown when
// the win panel's photo-wall button led home (PhotoWallNotice).
void BuildPhotoWallNotice(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
