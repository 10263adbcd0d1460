#pragma once

#include "ads/AdOverlay.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The demonstration ads drawn by the game: the full-screen card and the
// bottom banner strip, both hidden until the ad service shows something.
struct AdOverlayParts {
  // The strip's height at the bottom of the canvas. A scene that carries a
  // banner keeps this much free below its own rows.
  static constexpr float kBannerHeight = 120;
  // Where the free room of such a scene begins, counted from the canvas
  // centre.
  static constexpr float kBannerTop = -engine::World::kCanvasHeight / 2 + kBannerHeight;

  engine::Handle<AdOverlay> overlay;
};

// Builds the parts under `canvas` (a root of its own that lives for the
// run) and puts the AdOverlay on it, wired.
AdOverlayParts BuildAdOverlay(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
