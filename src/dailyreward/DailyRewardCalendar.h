#pragma once

#include <cstdint>

#include "dailyreward/DailyGift.h"
#include "dailyreward/DayAdvance.h"
#include "dailyreward/DayStatus.h"
#include "engine/services/CivilTime.h"
#include "engine/services/RandomSource.h"
#include "foundation/SaveStore.h"

namespace tritile {

// The daily gift calendar without its page: ten days, collected in order,
// one more reached on each new local day. It reads and writes the saved
// progress directly, so every page and popup sees the same calendar.
//
// Saved values are read with care: the days reached are kept to 1..10 and
// the days collected to 0..reached, so a save edited by hand or cut short
// never opens a gift twice nor shuts the calendar for good.
class DailyRewardCalendar {
 public:
  static constexpr int kDays = 10;

  explicit DailyRewardCalendar(SaveStore& save) : save_(save) {}

  // "DailyRewardHighestDays" and "DailyRewardClaimedDays", as read with care.
  int HighestDays() const;
  int ClaimedDays() const;
  // The number on the entrance's badge; 0 hides it.
  int CollectableDays() const { return HighestDays() - ClaimedDays(); }
  bool CanCollect() const { return CollectableDays() > 0; }
  // How calendar day `day` (1 to 10) shows; a day outside reads locked.
  DayStatus StatusOf(int day) const;

  // The gift of the day after `claimed` collected days. Random booster
  // kinds are drawn now, one draw for the whole gift.
  static DailyGift GiftFor(int claimed, engine::RandomSource& random);
  // The gift of today's day, for the gift popup to show and later pay.
  DailyGift PrepareGift(engine::RandomSource& random) const { return GiftFor(ClaimedDays(), random); }

  // Pays `gift` `times` over (3 after a rewarded ad, anything else once)
  // and marks its day collected. Refused, paying nothing, when the gift is
  // not the one of the day to collect now: a second tap, a stale popup.
  bool Claim(const DailyGift& gift, int times);

  // The calendar's step after `dayDiff` local days since it last stepped:
  // none for 0 or fewer, one day more for 1, day 1 again for more.
  DayAdvance ResetDailyReward(int dayDiff);

  // Steps the calendar once for the local date `local`, remembering the day
  // in "DailyRewardAdvanceDay". The first start only remembers it. A date
  // before the remembered one never steps: up to one day back (a time zone
  // crossed) waits for the remembered day to pass; further back (a clock put
  // back, a broken saved day) starts counting from today.
  DayAdvance AdvanceToLocalDay(const engine::CivilTime& local);

  // Days since 1970-01-01 on the calendar of `local`.
  static std::int64_t LocalDayNumber(const engine::CivilTime& local);

 private:
  void Restart();

  SaveStore& save_;
};

}  // namespace tritile
