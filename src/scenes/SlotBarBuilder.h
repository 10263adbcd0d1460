#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "level/Hand.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The slot bar: its Hand, the slot markers (the ones past the open slots
// locked) and the containers of the tiles in the bar and of those being
// crushed.
struct SlotBar {
  // Where the bar sits, above the booster row; the combo display shows
  // above it.
  static constexpr engine::Vec2 kAt{0, -540};

  engine::Handle<engine::GameObject> bar;
  engine::Handle<Hand> hand;
};

SlotBar BuildSlotBar(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
