#pragma once

#include <string_view>

#include "engine/services/CivilTime.h"

namespace tritile {

// What the once-a-day routine does on a home visit, given the local date it
// last ran ("LastOpenDate", "MM/dd/yyyy") and the local date now.
struct OpenDayCheck {
  bool run = false;          // a new local day: the wheel, the resets, the records
  bool rememberToday = false;  // write today into "LastOpenDate"

  // Compares day numbers, not texts, so that a clock or a time zone that
  // moves backwards neither repeats the routine nor shuts it out for good:
  // - a later day runs it (however many days passed);
  // - the same day does nothing;
  // - one day back (a time zone crossed westwards) waits until the
  //   remembered day has passed, so that day does not run twice;
  // - further back (a clock put back) counts from today on: nothing today,
  //   the routine runs again on the next local day;
  // - a saved date that cannot be read is replaced by today and the routine
  //   runs, as it would for any other new day.
  static OpenDayCheck For(std::string_view lastOpenDate, const engine::CivilTime& today);
};

}  // namespace tritile
