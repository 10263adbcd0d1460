#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "scenes/SceneKit.h"
#include "treasure/TreasureBox.h"

namespace tritile {

class AdmobManager;
class SpecialButtons;

// The treasure box at the top right, in the top bar (the chest when it is
// open, the time left while it is not), and its two dialogs: before the
// ad (the prepared reward, yes to watch, no to keep it for later) and after
// it (the reward and its claim). Both dialogs start hidden.
struct TreasureBoxParts {
  engine::Handle<TreasureBox> box;
  engine::Handle<engine::GameObject> beforeDialog;
  // Wired to the level's ad flows.
  engine::Handle<engine::Button> yesButton;
  engine::Handle<engine::Button> claimButton;
};

TreasureBoxParts BuildTreasureBox(SceneKit& kit, engine::GameObject& canvas, SpecialButtons& boosters);

// The box's ad and claim through the level's ad dispatcher: the yes button
// asks for the video, its reward and the claim come back to the box.
void ConnectTreasureBox(const TreasureBoxParts& parts, AdmobManager& admob);

}  // namespace tritile
