/*
 * Checks a hand-moved clock that combines a UTC instant with a local offset in minutes, and the
 * conversions between calendar dates and counts of days or seconds. A table of known instants
 * covers day, month, year and leap-day edges. Further tests step over a local midnight, go before
 * 1970, and compare the conversions with a calendar counted by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/headless/FakeClock.h"

namespace engine {

// Failures print the date rather than the bytes. GoogleTest finds it by
// argument lookup, so it sits beside CivilTime.
static void PrintTo(const CivilTime& t, std::ostream* out) {
  *out << t.year << "-" << t.month << "-" << t.day << " " << t.hour << ":" << t.minute << ":"
       << t.second << " weekday " << t.weekday;
}

}  // namespace engine

namespace tritile::platform {
namespace {

TEST(FakeClockTest, LocalTimeFollowsTheOffsetAcrossDayMonthAndYearEnds) {
  struct Case {
    const char* what;
    double utc;
    int offsetMinutes;
    engine::CivilTime local;
  };
  // UTC instants from `date -u -d @N`; weekdays 0 Sunday.
  const Case cases[] = {
      {"epoch", 0.0, 0, {1970, 1, 1, 0, 0, 0, 4}},
      {"default start", FakeClock::kDefaultStart, 0, {2026, 6, 1, 12, 0, 0, 1}},
      {"east of UTC crosses into the next day", 1780354800.0, 120, {2026, 6, 2, 1, 0, 0, 2}},
      {"west of UTC stays on the day before", 1780358400.0, -300, {2026, 6, 1, 19, 0, 0, 1}},
      {"west of UTC falls back over a month end", 1780275600.0, -300, {2026, 5, 31, 20, 0, 0, 0}},
      {"half-hour zone over a year end", 1798759800.0, 330, {2027, 1, 1, 5, 0, 0, 5}},
      {"negative offset before New Year", 1798761599.0, -60, {2026, 12, 31, 22, 59, 59, 4}},
      {"leap day", 1709164800.0, 0, {2024, 2, 29, 0, 0, 0, 4}},
      {"leap day reached from the east", 1709150400.0, 240, {2024, 2, 29, 0, 0, 0, 4}},
      {"last minute of a leap day, west of UTC", 1709251199.0, -1, {2024, 2, 29, 23, 58, 59, 4}},
      {"the day after a leap day is 1 March", 1709251200.0, 0, {2024, 3, 1, 0, 0, 0, 5}},
      {"1 March of a year without leap day", 1677628800.0, 0, {2023, 3, 1, 0, 0, 0, 3}},
      {"2100 is no leap year", 4107542400.0, 0, {2100, 3, 1, 0, 0, 0, 1}},
      {"fraction of a second rounds down", 1709164799.75, 0, {2024, 2, 28, 23, 59, 59, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The offset counts minutes east of UTC. 1780354800 is 23:00 on 1 June, so +120 gives 01:00 on
    // 2 June, and the expected weekday is that of the local date.
    FakeClock clock(c.utc, c.offsetMinutes);
    EXPECT_EQ(clock.LocalTime(), c.local);
  }
}

TEST(FakeClockTest, AdvancingCrossesLocalMidnightAtTheRightInstant) {
  // 23:59:30 local in UTC-03:00 on 31 January.
  FakeClock clock;
  clock.SetLocalOffsetMinutes(-180);
  // The offset is set first because the local time is turned into UTC with it: 23:59:30 plus 3 h
  // is 02:59:30 on 1 February.
  clock.SetLocalTime({2027, 1, 31, 23, 59, 30, 0});
  EXPECT_EQ(clock.UtcCivilTime(), (engine::CivilTime{2027, 2, 1, 2, 59, 30, 1}));
  // The remainder is the time since local midnight, here 86370 s, which leaves 30 s of the day.
  const std::int64_t startOfToday = clock.LocalSeconds() - clock.LocalSeconds() % 86400;
  EXPECT_EQ(startOfToday + 86400 - clock.LocalSeconds(), 30);

  clock.Advance(29.5);
  // Half a second short of midnight it is still the 31st.
  EXPECT_EQ(clock.LocalTime().day, 31);
  clock.Advance(0.5);
  EXPECT_EQ(clock.LocalTime(), (engine::CivilTime{2027, 2, 1, 0, 0, 0, 1}));
}

TEST(FakeClockTest, WholeSecondsRoundDownAndLocalSecondsCarryTheOffset) {
  FakeClock clock(1700000000.999, -90);
  EXPECT_EQ(clock.UtcSeconds(), 1700000000);
  EXPECT_DOUBLE_EQ(clock.UtcTime(), 1700000000.999);
  EXPECT_EQ(clock.LocalSeconds(), 1700000000 - 90 * 60);
  clock.SetUtcTime(-0.5);
  // Rounding goes down, not towards zero: -0.5 becomes -1, which is 23:59:59 on 31 December 1969,
  // and 90 minutes less is 22:29:59.
  EXPECT_EQ(clock.UtcSeconds(), -1);
  EXPECT_EQ(clock.LocalTime(), (engine::CivilTime{1969, 12, 31, 22, 29, 59, 3}));
}

TEST(CivilTimeTest, DaysRoundTripAndStepOneCalendarDayAtATime) {
  // Every day from 1900 to 2200 against a calendar counted by hand.
  const int daysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::int64_t days = engine::DaysFromCivil(1900, 1, 1);
  int weekday = 1;  // 1 January 1900 was a Monday
  for (int year = 1900; year < 2200; ++year) {
    // The years walked include both century cases: 2000 has a leap day, 1900 and 2100 have none.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    for (int month = 1; month <= 12; ++month) {
      const int length = daysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
      // The date, the day number and the weekday step together, so one wrong step would show on
      // every later day.
      for (int day = 1; day <= length; ++day, ++days, weekday = (weekday + 1) % 7) {
        const engine::CivilTime civil = engine::CivilFromDays(days);
        ASSERT_EQ(civil, (engine::CivilTime{year, month, day, 0, 0, 0, weekday})) << "day " << days;
        ASSERT_EQ(engine::DaysFromCivil(year, month, day), days);
      }
    }
  }
  EXPECT_EQ(engine::DaysFromCivil(1970, 1, 1), 0);
  // Also proves that both conversions can run at compile time; the value is midnight on 29
  // February 2024.
  static_assert(engine::SecondsFromCivil(engine::CivilFromSeconds(1709164800)) == 1709164800);
}

}  // namespace
}  // namespace tritile::platform
