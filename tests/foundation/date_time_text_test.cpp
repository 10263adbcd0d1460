/*
 * Checks the text form of dates in both directions, then the reading of a clock into UTC seconds
 * and a local calendar time. Formatting and parsing are tied together by a round trip, and a clock
 * with fixed answers makes the time zone results repeatable.
 */
#include <gtest/gtest.h>

#include "foundation/ClockNow.h"
#include "foundation/DateTimeText.h"

namespace {

using engine::CivilTime;

// Goes through the day number and back, so fields that CivilFromDays derives from the date also
// match when whole CivilTime values are compared.
CivilTime At(int year, int month, int day, int hour, int minute, int second) {
  CivilTime time = engine::CivilFromDays(engine::DaysFromCivil(year, month, day));
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  return time;
}

TEST(DateTimeTextTest, DatesAreZeroPaddedMonthDayYearWithA24HourClock) {
  struct Case {
    CivilTime time;
    const char* date;
    const char* dateTime;
  };
  const Case cases[] = {
      {At(2026, 1, 2, 3, 4, 5), "01/02/2026", "01/02/2026 03:04:05"},
      {At(2026, 12, 31, 23, 59, 59), "12/31/2026", "12/31/2026 23:59:59"},
      {At(2028, 2, 29, 12, 0, 0), "02/29/2028", "02/29/2028 12:00:00"},
  };
  for (const auto& [time, date, dateTime] : cases) {
    EXPECT_EQ(tritile::FormatDate(time), date);
    EXPECT_EQ(tritile::FormatDateTime(time), dateTime);
    EXPECT_EQ(tritile::ParseDateTime(dateTime), time) << dateTime;
  }
}

TEST(DateTimeTextTest, TextsNotInTheSavedFormGiveNothing) {
  // The near misses each break one rule: 2027 is no leap year, April has 30 days, "+1" fills two
  // places but is no two-digit hour, and the last text has a trailing space.
  for (const char* text :
       {"", "12/23/2026", "12/23/2026 12:01", "2026-12-23 12:01:02", "12/23/2026T12:01:02",
        "1/23/2026 12:01:02", "13/01/2026 00:00:00", "00/10/2026 00:00:00", "02/29/2027 00:00:00",
        "04/31/2026 00:00:00", "12/23/2026 24:00:00", "12/23/2026 12:60:00", "12/23/2026 12:00:60",
        "12/23/2026 +1:00:00", "12/23/2026 12:01:02 "}) {
    EXPECT_EQ(tritile::ParseDateTime(text), std::nullopt) << '"' << text << '"';
  }
}

class FixedClock : public engine::Clock {
 public:
  FixedClock(double utcTime, int offsetMinutes) : utc(utcTime), offset(offsetMinutes) {}
  double UtcTime() const override { return utc; }
  int LocalOffsetMinutes() const override { return offset; }

 private:
  double utc;
  int offset;
};

TEST(ClockNowTest, TakesWholeUtcSecondsAndTheLocalCalendarOfTheSameInstant) {
  // 2026-12-23 01:30:00.9 UTC.
  const double utc = 1797989400.9;
  // 300 minutes behind turns 01:30 into 20:30 of the previous day. The fraction .9 is cut off, not
  // rounded up to the next second.
  const auto west = tritile::ClockNow::Read(FixedClock(utc, -300));
  EXPECT_EQ(west.utcSeconds, 1797989400);
  EXPECT_EQ(west.local, At(2026, 12, 22, 20, 30, 0));

  // 540 minutes ahead gives 10:30 on the 23rd, while the UTC seconds stay the same.
  const auto east = tritile::ClockNow::Read(FixedClock(utc, 540));
  EXPECT_EQ(east.utcSeconds, 1797989400);
  EXPECT_EQ(east.local, At(2026, 12, 23, 10, 30, 0));
}

}  // namespace
