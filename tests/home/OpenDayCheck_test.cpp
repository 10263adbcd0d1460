/*
 * Checks the decision whether the daily routine runs, given the saved date text and today's local
 * date. The check returns two separate answers: run the routine, and store today as the last day.
 */
#include <gtest/gtest.h>

#include "engine/services/CivilTime.h"
#include "home/OpenDayCheck.h"

namespace tritile {
namespace {

engine::CivilTime Day(int year, int month, int day) {
  engine::CivilTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  return t;
}

TEST(OpenDayCheck, ComparesLocalDayNumbersNotTexts) {
  struct Case {
    const char* what;
    const char* last;
    engine::CivilTime today;
    bool run;
    bool remember;
  };
  // Saved dates read month/day/year. One day back changes nothing, so crossing a time zone and
  // returning gives no second run. Further back, today is stored without a run: 06/04 becomes
  // 06/01, and the routine runs again on 06/02 instead of waiting until 06/05.
  const Case cases[] = {
      {"the same day", "06/01/2026", Day(2026, 6, 1), false, false},
      {"the next day", "06/01/2026", Day(2026, 6, 2), true, true},
      {"a week later", "06/01/2026", Day(2026, 6, 8), true, true},
      {"over a new year", "12/31/2026", Day(2027, 1, 1), true, true},
      // A text comparison runs here, and again once the zone is crossed back.
      {"a time zone crossed westwards", "06/02/2026", Day(2026, 6, 1), false, false},
      {"a clock put back three days", "06/04/2026", Day(2026, 6, 1), false, true},
      {"a clock put back a year", "06/01/2027", Day(2026, 6, 1), false, true},
      {"an unreadable date", "yesterday", Day(2026, 6, 1), true, true},
      {"a date that does not exist", "02/30/2026", Day(2026, 6, 1), true, true},
      {"the date with a time", "06/01/2026 10:00:00", Day(2026, 6, 1), true, true},
  };
  for (const Case& c : cases) {
    const OpenDayCheck check = OpenDayCheck::For(c.last, c.today);
    EXPECT_EQ(check.run, c.run) << c.what;
    EXPECT_EQ(check.rememberToday, c.remember) << c.what;
  }
}

}  // namespace
}  // namespace tritile
