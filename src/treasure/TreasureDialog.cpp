#include "treasure/TreasureDialog.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "levelend/PopupClips.h"

namespace tritile {

std::shared_ptr<const engine::AnimatorController> TreasureDialog::Controller() {
  return PopupClips::Controller({"TreasureDialog", {{"CloseButtonClicked", "PopupEndAnimEvent"}}, ""});
}

void TreasureDialog::Awake() { On("PopupEndAnimEvent", [this] { PopupEndAnimEvent(); }); }

void TreasureDialog::OnEnable() {
  // Shown again before the last close's task ran: that task is not this
  // showing's.
  CancelInvoke(fallback_);
  closing_ = false;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("CloseButtonClicked", false);
}

void TreasureDialog::Show() { gameObject().SetActive(true); }

bool TreasureDialog::shown() const { return gameObject().activeSelf() && !closing_; }

void TreasureDialog::Close() {
  if (!gameObject().activeSelf() || closing_) return;
  closing_ = true;
  if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("CloseButtonClicked", true);
  fallback_ = Invoke([this] { PopupEndAnimEvent(); }, PopupClips::kCloseFallbackSeconds);
}

void TreasureDialog::PopupEndAnimEvent() {
  if (!closing_) return;
  closing_ = false;
  gameObject().SetActive(false);
}

void TreasureDialog::DescribeFields(nlohmann::ordered_json& fields) const { fields["shown"] = shown(); }

}  // namespace tritile
