#pragma once

#include <cstdint>

#include "engine/services/CivilTime.h"
#include "engine/services/Clock.h"

namespace tritile {

// One reading of the clock, taken once so that every value written from it
// (first-start keys, the daily routine) agrees on the same instant.
struct ClockNow {
  // Whole seconds since 1970-01-01 00:00 UTC.
  std::int64_t utcSeconds = 0;
  // The same instant on the player's local calendar.
  engine::CivilTime local;

  static ClockNow Read(const engine::Clock& clock) {
    return {clock.UtcSeconds(), clock.LocalTime()};
  }
};

}  // namespace tritile
