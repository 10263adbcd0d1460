/*
 * Writes dates in fixed-width text and reads the longer form back. Parsing checks the layout
 * first, then the digits, then the calendar, and builds a date only when all three hold.
 */
#include "foundation/DateTimeText.h"

#include <fmt/format.h>

namespace tritile {

namespace {

// The digits at [begin, begin + count) as a number, or -1 when any is not a
// digit.
int Digits(std::string_view text, std::size_t begin, std::size_t count) {
  int value = 0;
  for (std::size_t i = begin; i < begin + count; ++i) {
    // Signs and spaces fail here too, so -1 can only mean bad input.
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// The month must be 1 to 12, as it indexes the table. By the leap rule February has 29 days in
// 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::string FormatDate(const engine::CivilTime& time) {
  return fmt::format("{:02}/{:02}/{:04}", time.month, time.day, time.year);
}

// The widths are minimums: a five-digit year would give 20 characters, which ParseDateTime
// refuses.
std::string FormatDateTime(const engine::CivilTime& time) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month, time.day, time.year,
                     time.hour, time.minute, time.second);
}

std::optional<engine::CivilTime> ParseDateTime(std::string_view text) {
  // MM/dd/yyyy HH:mm:ss
  // 0123456789012345678
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':') {
    return std::nullopt;
  }
  const int month = Digits(text, 0, 2);
  const int day = Digits(text, 3, 2);
  const int year = Digits(text, 6, 4);
  const int hour = Digits(text, 11, 2);
  const int minute = Digits(text, 14, 2);
  const int second = Digits(text, 17, 2);
  // The month is tested before DaysInMonth uses it, and the -1 of a failed Digits falls outside
  // each range. 02/29/2023 stops at the day test.
  if (year < 0 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
    return std::nullopt;
  }
  // Going to a day number and back is what fills in the weekday; the time of day is set afterwards
  // on that result.
  engine::CivilTime time = engine::CivilFromDays(engine::DaysFromCivil(year, month, day));
  time.hour = hour;
  time.minute = minute;
  time.second = second;
  return time;
}

}  // namespace tritile
