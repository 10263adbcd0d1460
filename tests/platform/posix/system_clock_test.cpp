#include "platform/posix/SystemClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace tritile::platform {
namespace {

// Sets TZ for one test and puts the old value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<std::string> old_;
};

TEST(SystemClockTest, OffsetIsMinutesEastOfUtcForTheZoneInForce) {
  // POSIX zone strings without daylight saving, so the answer holds all year.
  // Their sign is the other way round: "EST5" is five hours west.
  struct Case {
    const char* zone;
    int minutesEast;
  };
  for (const Case c : {Case{"UTC0", 0}, Case{"EST5", -300}, Case{"<+0530>-5:30", 330},
                       Case{"<-0330>3:30", -210}, Case{"<+14>-14", 840}}) {
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(SystemClock().LocalOffsetMinutes(), c.minutesEast) << c.zone;
  }
}

TEST(SystemClockTest, LocalTimeIsUtcShiftedByTheOffset) {
  ScopedTimeZone zone("<+0530>-5:30");
  const SystemClock clock;
  const std::int64_t utc = clock.UtcSeconds();
  const std::int64_t local = clock.LocalSeconds();
  // Read a moment apart, so allow the seconds that may have passed between.
  EXPECT_GE(local - utc, 330 * 60);
  EXPECT_LE(local - utc, 330 * 60 + 2);
  EXPECT_GT(utc, 1600000000);  // the clock counts from 1970, not from boot
}

// A machine clock far outside 1970..9999 (or a zone reading that makes no
// sense) reads as the nearest end, so whole seconds and local seconds of
// any reading stay inside 64 bits.
TEST(SystemClockTest, ReadingsOutsideTheCalendarSaturate) {
  struct Case {
    double reading, utc;
  };
  for (const Case c : {Case{-1.0, 0.0}, Case{1e300, SystemClock::kLatestUtc},
                       Case{-1e300, 0.0}, Case{std::nan(""), 0.0},
                       Case{4102444800.5, 4102444800.5}}) {
    EXPECT_EQ(SystemClock::BoundedUtc(c.reading), c.utc) << c.reading;
  }
  EXPECT_EQ(SystemClock::BoundedOffset(330 * 60), 330);
  EXPECT_EQ(SystemClock::BoundedOffset(std::numeric_limits<std::int64_t>::max()), 24 * 60);
  EXPECT_EQ(SystemClock::BoundedOffset(std::numeric_limits<std::int64_t>::min()), -24 * 60);
}

}  // namespace
}  // namespace tritile::platform
