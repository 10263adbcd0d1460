#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "presentation/tips/TipBanner.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The tip banner, hidden until a tip shows. Built last, so it shows above
// every popup.
struct TipBannerParts {
  engine::Handle<TipBanner> tips;
};

TipBannerParts BuildTipBanner(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
