#pragma once

#include <functional>
#include <string>

#include "presentation/popups/PopupEndAnim.h"

namespace tritile {

// An unlock popup of the after-win sequence: it closes like every popup,
// and tells whoever waits for it (the background popup's step ends here)
// once it has finished closing.
class UnlockPopupEndAnim : public PopupEndAnim {
 public:
  std::function<void()> onClosed;

  // Starts the closing clip without a sound of its own: the button that
  // asked for it has played one.
  void Close() { StartClosing(); }
  void PopupEndAnimEvent() override;

  std::string TypeName() const override { return "UnlockPopupEndAnim"; }
};

}  // namespace tritile
