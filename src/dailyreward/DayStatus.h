#pragma once

namespace tritile {

// How one day of the calendar shows on the page.
enum class DayStatus {
  collected,  // its gift was claimed
  today,      // the next gift to claim
  waiting,    // reached, but the days before it are to be claimed first
  locked,     // not reached yet
};

}  // namespace tritile
