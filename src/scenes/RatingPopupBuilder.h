#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "levelend/RatingPopup.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The rating popup, hidden at first: five star buttons, the confirm button
// (pressable once a star is chosen) and "Not yet".
struct RatingPopupParts {
  engine::Handle<RatingPopup> rating;
};

RatingPopupParts BuildRatingPopup(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
