/*
 * Opens by activating its own object and closes through the inherited popup path, whose end hides
 * that object. While closing() holds, shown() is false although the object is still active.
 */
#include "treasure/TreasureDialog.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "presentation/popups/PopupClips.h"

namespace tritile {

TreasureDialog::TreasureDialog() {
  options.buttonSound = false;
  options.endWithoutClose = false;
}

std::shared_ptr<const engine::AnimatorController> TreasureDialog::Controller() {
  return PopupClips::Controller({"TreasureDialog", {{"CloseButtonClicked", "PopupEndAnimEvent"}}, ""});
}

void TreasureDialog::Awake() {
  // The dialog is the popup: its end hides this object, not the canvas.
  if (!popup) popup = gameObject();
  // A handle wired beforehand is kept; both defaults are filled in before the base Awake runs, so
  // it finds them set.
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  PopupEndAnim::Awake();
}

void TreasureDialog::Show() { gameObject().SetActive(true); }

bool TreasureDialog::shown() const { return gameObject().activeSelf() && !closing(); }

void TreasureDialog::Close() {
  if (!gameObject().activeSelf()) return;
  CloseButtonClicked();
}

void TreasureDialog::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["shown"] = shown();
  fields["closing"] = closing();
}

}  // namespace tritile
