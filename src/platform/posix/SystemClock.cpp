#include "platform/posix/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace tritile::platform {

double SystemClock::UtcTime() const {
  // Since C++20 the system clock counts from 1970-01-01 00:00 UTC.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return BoundedUtc(std::chrono::duration<double>(now).count());
}

double SystemClock::BoundedUtc(double seconds) {
  if (!(seconds >= kEarliestUtc)) return kEarliestUtc;
  return std::min(seconds, kLatestUtc);
}

int SystemClock::BoundedOffset(long long offsetSeconds) {
  const long long minutes = offsetSeconds / 60;
  return static_cast<int>(
      std::clamp<long long>(minutes, -kLargestOffsetMinutes, kLargestOffsetMinutes));
}

int SystemClock::LocalOffsetMinutes() const {
  // localtime_r need not look at TZ again; tzset makes a changed TZ count
  // (and is cheap when nothing changed).
  tzset();
  const std::time_t now = static_cast<std::time_t>(UtcSeconds());
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  // The offset is how far the local calendar reading is ahead of UTC; our
  // own calendar arithmetic turns the reading back into seconds, so no
  // library extension (tm_gmtoff, timegm) is needed.
  const engine::CivilTime civil{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min,         local.tm_sec,     local.tm_wday};
  const auto offsetSeconds = engine::SecondsFromCivil(civil) - static_cast<std::int64_t>(now);
  return BoundedOffset(offsetSeconds);
}

}  // namespace tritile::platform
