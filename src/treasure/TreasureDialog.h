#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "presentation/popups/PopupEndAnim.h"

namespace tritile {

// One of the treasure box's two dialogs (before the ad, after it): it opens
// by being shown, and closes through its animation like every popup. It
// sits on the popup itself and hides that; its buttons play their own sound
// (a coin for the claim), so the close is silent; and only its close ends
// it, never a stray end event.
class TreasureDialog : public PopupEndAnim {
 public:
  TreasureDialog();

  static std::shared_ptr<const engine::AnimatorController> Controller();

  void Show();
  // Closes a shown dialog; a hidden one stays as it is.
  void Close();
  bool shown() const;

  std::string TypeName() const override { return "TreasureDialog"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
};

}  // namespace tritile
