#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "level/Hand.h"
#include "piggybank/PiggyBank.h"
#include "piggybank/PiggyPopupEndAnim.h"
#include "piggybank/SlotsForCoinsFly.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The piggy bank of the level screen: its entrance at the top left, in the
// top bar between the pause button and the level caption (below the bar the
// boards of many levels reach the top corners), the layer in which tile coins fly to it from the slots of
// `hand`, and its popup with the bar, the coin counter and the watch
// button (returned without a handler: the level's ad dispatcher takes it).
struct PiggyBankParts {
  static constexpr engine::Vec2 kEntranceAt{-300, 880};
  static constexpr engine::Vec2 kEntranceSize{120, 120};

  engine::Handle<engine::GameObject> entrance;
  engine::Handle<engine::GameObject> popup;
  engine::Handle<PiggyBank> bank;
  engine::Handle<SlotsForCoinsFly> coinsFly;
  engine::Handle<PiggyPopupEndAnim> popupEnd;
  engine::Handle<engine::Button> watchButton;
};

PiggyBankParts BuildPiggyBank(SceneKit& kit, engine::GameObject& canvas, const Hand& hand);

}  // namespace tritile
