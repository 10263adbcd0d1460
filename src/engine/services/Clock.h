#pragma once

#include <cmath>
#include <cstdint>

#include "engine/services/CivilTime.h"

namespace engine {

// Wall-clock time. Durations that must survive a restart are measured in
// whole UTC seconds since 1970; calendar rules (once a day, days left) use
// the local date. Tests replace the clock to cross midnight or a month end
// without waiting, so nothing in the game may read the machine's time or
// time zone directly.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since 1970-01-01 00:00 UTC, with a fraction.
  virtual double UtcTime() const = 0;
  // The local time zone's offset at this instant, in minutes east of UTC
  // (UTC+02:00 gives 120, UTC-05:00 gives -300), daylight saving included.
  virtual int LocalOffsetMinutes() const = 0;

  // Whole UTC seconds, rounded down (the same as truncation after 1970).
  std::int64_t UtcSeconds() const { return static_cast<std::int64_t>(std::floor(UtcTime())); }
  // Whole seconds since 1970-01-01 00:00 of the local calendar: the UTC
  // seconds shifted by the offset. Start of today = this minus its
  // remainder modulo 86400.
  std::int64_t LocalSeconds() const {
    return UtcSeconds() + static_cast<std::int64_t>(LocalOffsetMinutes()) * 60;
  }
  CivilTime UtcCivilTime() const { return CivilFromSeconds(UtcSeconds()); }
  CivilTime LocalTime() const { return CivilFromSeconds(LocalSeconds()); }
};

}  // namespace engine
