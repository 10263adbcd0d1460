#pragma once

#include "boosters/SpecialButtons.h"
#include "engine/Handle.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {

// The close of the onboarding tutorial popup. Closing the very first
// tutorial (the one of the basic play) is a milestone for the attribution
// service; and once the popup is gone the booster row is worked out again,
// since the tutorial that just closed may have unlocked a booster.
class TutorialPopupEndAnim : public PopupEndAnim {
 public:
  engine::Handle<SpecialButtons> speicalButtonsScript;

  void CloseButtonClicked() override;
  void PopupEndAnimEvent() override;

  std::string TypeName() const override { return "TutorialPopupEndAnim"; }
};

}  // namespace tritile
