/*
 * Runs a popup's close: StartClosing raises the animator's flag and starts a timer, and whichever
 * end comes first, the clip's event or the timer, passes TakeEnd and hides an object. The handlers
 * share closing_ and fallback_; TakeEnd clears both, so a late second end no longer finds a close
 * under way.
 */
#include "presentation/popups/PopupEndAnim.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/popups/PopupClips.h"

namespace tritile {

namespace {
constexpr const char* kCloseFlag = "CloseButtonClicked";
}  // namespace

void PopupEndAnim::Awake() {
  // Through the virtual calls, so a derived popup's own steps answer.
  On("CloseButtonClicked", [this] { CloseButtonClicked(); });
  On("PopupEndAnimEvent", [this] { PopupEndAnimEvent(); });
  On("UnlockPopupEndAnimEvent", [this] { UnlockPopupEndAnimEvent(); });
}

// A timer left from an earlier showing would hide this one, so it is cancelled along with the
// flags.
void PopupEndAnim::OnEnable() {
  closing_ = false;
  if (fallback_) CancelInvoke(fallback_);
  fallback_ = {};
  if (animator) animator->SetBool(kCloseFlag, false);
}

void PopupEndAnim::CloseButtonClicked() {
  if (options.buttonSound) SoundManager::PlaySound(world(), sounds::button);
  StartClosing();
}

bool PopupEndAnim::StartClosing() {
  if (closing_) return false;
  closing_ = true;
  if (animator) animator->SetBool(kCloseFlag, true);
  // Due 0.25 + 0.5 = 0.75 seconds after the request; the virtual call runs a derived popup's own
  // end.
  fallback_ = Invoke([this] { PopupEndAnimEvent(); }, PopupClips::kCloseFallbackSeconds);
  return true;
}

bool PopupEndAnim::TakeEnd() {
  if (fallback_) CancelInvoke(fallback_);
  fallback_ = {};
  const bool wasClosing = closing_;
  closing_ = false;
  // Shown and not closing: the popup's own clip ended it, once.
  if (!wasClosing) {
    // The second end of a finished close lands here too; a popup already hidden by the first is
    // refused below.
    if (!options.endWithoutClose) return false;
    const engine::GameObject* shown = PopupObject();
    return shown && shown->activeSelf();
  }
  return true;
}

engine::GameObject* PopupEndAnim::PopupObject() const {
  if (popup) return popup.get();
  return gameObject().parent();
}

void PopupEndAnim::PopupEndAnimEvent() {
  if (!TakeEnd()) return;
  if (engine::GameObject* whole = PopupObject()) whole->SetActive(false);
}

// Hides this component's own object, whatever `popup` names.
void PopupEndAnim::UnlockPopupEndAnimEvent() {
  if (!TakeEnd()) return;
  gameObject().SetActive(false);
}

void PopupEndAnim::DescribeFields(nlohmann::ordered_json& fields) const {
  const engine::GameObject* whole = PopupObject();
  fields["shown"] = whole && whole->activeInHierarchy();
  fields["closing"] = closing_;
}

}  // namespace tritile
