#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/TaskId.h"
#include "engine/animation/AnimatorController.h"

namespace tritile {

// One of the treasure box's two dialogs (before the ad, after it): it opens
// by being shown, and closes through its animation: Close sets the flag
// "CloseButtonClicked", the panel shrinks away and the clip's end hides
// the dialog (or, should that event never come, a task a little later).
class TreasureDialog : public engine::Component {
 public:
  static std::shared_ptr<const engine::AnimatorController> Controller();

  void Show();
  void Close();
  bool shown() const;

  std::string TypeName() const override { return "TreasureDialog"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void PopupEndAnimEvent();

  bool closing_ = false;
  engine::TaskId fallback_{};
};

}  // namespace tritile
