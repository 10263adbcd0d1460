#pragma once

#include <string>

#include "engine/Component.h"

namespace tritile {

// The home scene's daily gift calendar: its entrance with the badge and its
// page. It sits on the home controller object ("Canvas/HomeController").
class DailyReward : public engine::Component {
 public:
  // The calendar stepped while a popup sequence ran: the sequence's end
  // opens the page.
  bool autoOpenDailyRewardFlag = false;

  // Shows the calendar page (with the "popupOpen" sound).
  void OpenDailyRewardPopup();
  // Redraws the entrance and its badge from the saved calendar.
  void RefreshEntrance();

  std::string TypeName() const override { return "DailyReward"; }
};

}  // namespace tritile
