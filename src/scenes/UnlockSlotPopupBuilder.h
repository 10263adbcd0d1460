#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "levelend/UnlockSlotPopup.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The extra-slot offer and its payment popup (an ad or 300 coins), both
// hidden at first, and the button on the locked eighth slot that opens the
// offer.
struct UnlockSlotPopups {
  engine::Handle<UnlockSlotPopup> popup;
  // Wired by the scene to the level's ad flows.
  engine::Handle<engine::Button> watchAdButton;
};

UnlockSlotPopups BuildUnlockSlotPopups(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& lockedSlot);

}  // namespace tritile
