/*
 * Hides the popup before calling onClosed, and does neither when TakeEnd refuses.
 */
#include "scenes/home/UnlockPopupEndAnim.h"

namespace tritile {

void UnlockPopupEndAnim::PopupEndAnimEvent() {
  if (!TakeEnd()) return;
  if (engine::GameObject* whole = PopupObject()) whole->SetActive(false);
  if (onClosed) onClosed();
}

}  // namespace tritile
