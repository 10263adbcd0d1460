#pragma once

#include <cstdint>

#include "engine/services/Clock.h"

namespace tritile::platform {

// A clock that moves only when told: tests and the headless driver cross
// midnight, a month end or a week in one call. It starts at a fixed instant
// (2026-06-01 12:00:00 UTC, offset 0) so that runs are reproducible and
// "now" is later than every timestamp the game ships with.
class FakeClock final : public engine::Clock {
 public:
  static constexpr double kDefaultStart = 1780315200.0;

  explicit FakeClock(double utcTime = kDefaultStart, int localOffsetMinutes = 0)
      : utcTime_(utcTime), localOffsetMinutes_(localOffsetMinutes) {}

  double UtcTime() const override { return utcTime_; }
  int LocalOffsetMinutes() const override { return localOffsetMinutes_; }

  void SetUtcTime(double utcTime) { utcTime_ = utcTime; }
  void Advance(double seconds) { utcTime_ += seconds; }
  void SetLocalOffsetMinutes(int minutesEastOfUtc) { localOffsetMinutes_ = minutesEastOfUtc; }
  // Sets the UTC time at which the local calendar shows `local`.
  void SetLocalTime(const engine::CivilTime& local) {
    utcTime_ = static_cast<double>(engine::SecondsFromCivil(local) -
                                   static_cast<std::int64_t>(localOffsetMinutes_) * 60);
  }

 private:
  double utcTime_;
  int localOffsetMinutes_;
};

}  // namespace tritile::platform
