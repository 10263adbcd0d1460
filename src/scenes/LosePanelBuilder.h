#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levelend/GameEndLoseAnim.h"
#include "scenes/SceneKit.h"

namespace tritile {

// The lose panel, hidden at first: what was lost, the coin balance, the two
// revives (an ad, or coins) and the retry that restarts the level; with a
// cat gift at stake, a second page warns what a restart costs.
struct LosePanel {
  engine::Handle<engine::GameObject> panel;
  engine::Handle<GameEndLoseAnim> anim;
  // Written by the level controller when the level is lost.
  engine::Handle<engine::Text> loseDescription;
  engine::Handle<engine::Button> reviveByAdButton;
  engine::Handle<engine::Button> reviveByCoinButton;
};

LosePanel BuildLosePanel(SceneKit& kit, engine::GameObject& canvas);

}  // namespace tritile
