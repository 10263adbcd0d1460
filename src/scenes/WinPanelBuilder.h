#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "levelend/GameEndAnim.h"
#include "levelend/GameUnlockPopupManager.h"
#include "levelend/TreasureBox20Star.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The win panel with its sequence (stars, the 20-star slider, coins and the
// pin over the multiplier scale, photo wall and continue buttons), and the
// two popups it opens: the 20-star treasure and the collected photo. All
// start hidden.
struct WinPanel {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<GameUnlockPopupManager> popupManager;
  engine::Handle<GameEndAnim> anim;
  engine::Handle<TreasureBox20Star> treasure;
  // The ad buttons, wired by the scene to the level's ad flows.
  engine::Handle<engine::Button> doubleCoinButton;
  engine::Handle<engine::Button> treasureClaimButton;
  engine::Handle<engine::Button> treasureClaimX2Button;
};

WinPanel BuildWinPanel(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
