/*
 * Lets one free spin through for each time the object is enabled: OnEnable arms it, and the first
 * press disarms it and starts the wheel.
 */
#include "wheel/FreeSpinOfTheDay.h"

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "foundation/GlobalVariables.h"

namespace tritile {

void FreeSpinOfTheDay::OnEnable() {
  armed_ = true;
  if (spinButton) spinButton->gameObject().SetTag(kFlowTag);
}

void FreeSpinOfTheDay::FreeSpinBtnClicked() {
  if (!armed_ || !luckyWheelScript) {
    if (const GlobalVariables* globals = world().Get<GlobalVariables>()) {
      globals->PrintZentuvaLog("[LuckyWheel] the free spin of this opening was taken; no other is started");
    }
    return;
  }
  // Disarmed before the wheel is called. The wheel's own button lock ends after a delay, so this
  // flag is what stops later presses.
  armed_ = false;
  if (spinButton) spinButton->gameObject().SetTag("Untagged");
  luckyWheelScript->ADFreeSpinBtnClicked();
}

void FreeSpinOfTheDay::DescribeFields(nlohmann::ordered_json& fields) const { fields["armed"] = armed_; }

}  // namespace tritile
