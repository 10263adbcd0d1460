#pragma once

#include "engine/services/Clock.h"

namespace tritile::platform {

// The machine's clock and time zone (TZ or the system's zone, daylight
// saving included) as the C library reports them.
class SystemClock final : public engine::Clock {
 public:
  // The span the game's calendar and saved times are made for: 1970 to the
  // end of year 9999. A machine clock outside it (a dead battery, a clock
  // set by hand) reads as the nearest end, so whole seconds and the local
  // calendar built from them can never overflow.
  static constexpr double kEarliestUtc = 0.0;
  static constexpr double kLatestUtc = 253402300799.0;
  // No time zone is further than a day from UTC.
  static constexpr int kLargestOffsetMinutes = 24 * 60;

  double UtcTime() const override;
  int LocalOffsetMinutes() const override;

  // `seconds` within kEarliestUtc..kLatestUtc (kEarliestUtc for NaN).
  static double BoundedUtc(double seconds);
  static int BoundedOffset(long long offsetSeconds);
};

}  // namespace tritile::platform
