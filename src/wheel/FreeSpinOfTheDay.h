#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "wheel/LuckyWheel.h"

namespace tritile {

// The home wheel's free spin: each opening of the popup gives one. A
// press of the spin button after the free spin was taken does nothing, and
// the button loses its home-flow tag meanwhile, so whoever walks through
// the home popups does not press it again. It sits on the popup's root.
class FreeSpinOfTheDay : public engine::Component {
 public:
  static constexpr const char* kFlowTag = "HomeFlowButton";

  engine::Handle<LuckyWheel> luckyWheelScript;
  engine::Handle<engine::Button> spinButton;

  // The spin button's handler: the free spin, once an opening.
  void FreeSpinBtnClicked();

  // Whether this opening's free spin is still to take.
  bool armed() const { return armed_; }

  std::string TypeName() const override { return "FreeSpinOfTheDay"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void OnEnable() override;

 private:
  bool armed_ = false;
};

}  // namespace tritile
