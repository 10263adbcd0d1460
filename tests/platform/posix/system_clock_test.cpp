#include "platform/posix/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
}  // namespace tritile::platform
