#include "home/OpenDayCheck.h"

#include <string>

#include "foundation/DateTimeText.h"

namespace tritile {

OpenDayCheck OpenDayCheck::For(std::string_view lastOpenDate, const engine::CivilTime& today) {
  // The saved form is the date alone; the time reader takes it with a
  // midnight added and refuses anything else, days that do not exist too.
  const auto last = ParseDateTime(std::string(lastOpenDate) + " 00:00:00");
  if (!last) return {true, true};
  const auto diff = engine::DaysFromCivil(today.year, today.month, today.day) -
                    engine::DaysFromCivil(last->year, last->month, last->day);
  if (diff > 0) return {true, true};
  if (diff == 0 || diff == -1) return {false, false};
  return {false, true};
}

}  // namespace tritile
