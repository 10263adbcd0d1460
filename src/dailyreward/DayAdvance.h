#pragma once

namespace tritile {

// What a new local day did to the calendar.
enum class DayAdvance {
  none,       // the same day, the first start, or a clock that went back
  // One more day reached (or day 1 of a new round once all ten were
  // collected): the calendar opens, or waits for the home popups to end.
  nextDay,
  // More than a day passed: the streak starts again at day 1.
  streakLost,
};

}  // namespace tritile
