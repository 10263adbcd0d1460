#pragma once

#include <cstdint>

namespace engine {

// A date and time of the proleptic Gregorian calendar, with no time zone of
// its own: the clock says whether it is UTC or local.
struct CivilTime {
  int year = 1970;
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;     // 0 to 23
  int minute = 0;   // 0 to 59
  int second = 0;   // 0 to 59
  int weekday = 4;  // 0 Sunday to 6 Saturday

  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// Calendar arithmetic of our own, so that dates never depend on the time
// zone database or the C library of the machine. Days count from
// 1970-01-01 (day 0); the algorithm works on 400-year eras, in which the
// Gregorian calendar repeats exactly, with years starting on 1 March so that
// the leap day is the last day of its year.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  const std::int64_t y = month <= 2 ? year - 1 : year;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;                             // [0, 399]
  const std::int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;    // [0, 11]
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The date of a day number, with the time fields left at midnight.
constexpr CivilTime CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;  // [0, 146096]
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;  // [0, 11]
  CivilTime civil;
  civil.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  civil.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  civil.year = static_cast<int>(yearOfEra + era * 400 + (civil.month <= 2 ? 1 : 0));
  // 1970-01-01 was a Thursday.
  const std::int64_t weekday = (days + 4) % 7;
  civil.weekday = static_cast<int>(weekday < 0 ? weekday + 7 : weekday);
  return civil;
}

// Seconds since 1970-01-01 00:00 of the same calendar (UTC seconds give a
// UTC date, local seconds a local one). Rounds down, also before 1970.
constexpr CivilTime CivilFromSeconds(std::int64_t seconds) {
  std::int64_t days = seconds / 86400;
  std::int64_t secondOfDay = seconds % 86400;
  if (secondOfDay < 0) {
    secondOfDay += 86400;
    --days;
  }
  CivilTime civil = CivilFromDays(days);
  civil.hour = static_cast<int>(secondOfDay / 3600);
  civil.minute = static_cast<int>(secondOfDay / 60 % 60);
  civil.second = static_cast<int>(secondOfDay % 60);
  return civil;
}

// The inverse of CivilFromSeconds; the weekday is ignored.
constexpr std::int64_t SecondsFromCivil(const CivilTime& civil) {
  return DaysFromCivil(civil.year, civil.month, civil.day) * 86400 + civil.hour * 3600 +
         civil.minute * 60 + civil.second;
}

}  // namespace engine
