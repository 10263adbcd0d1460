// The gift calendar's rules on an in-memory save: the look of each day, the
// gift of each day and what a claim pays, and the step once per local day.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dailyreward/DailyRewardCalendar.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/MemoryStore.h"
#include "platform/headless/SeededRandom.h"

namespace tritile {
namespace {

// The test and the calendar share one save: SetDays writes the two counters, and Page spells out
// the status the calendar derives from them. Each member is built from the one before it, store,
// then save, then calendar, so their order must stay. googletest makes a new fixture for each
// test, but cases inside one test share the store.
class DailyRewardCalendarTest : public ::testing::Test {
 protected:
  void SetDays(int highest, int claimed) {
    save.SetInt(keys::DailyRewardHighestDays, highest);
    save.SetInt(keys::DailyRewardClaimedDays, claimed);
  }
  // One letter a day, day 1 first: C collected, T today, W waiting, L locked.
  std::string Page() const {
    std::string page;
    for (int day = 1; day <= DailyRewardCalendar::kDays; ++day) {
      switch (calendar.StatusOf(day)) {
        case DayStatus::collected: page += 'C'; break;
        case DayStatus::today: page += 'T'; break;
        case DayStatus::waiting: page += 'W'; break;
        case DayStatus::locked: page += 'L'; break;
      }
    }
    return page;
  }

  platform::MemoryStore store;
  SaveStore save{store};
  DailyRewardCalendar calendar{save};
  platform::SeededRandom random{20261225};
};

// Both counters are brought into range before a status follows from them. Highest 42 reads as 10,
// so 3 collected leaves days 4 to 10 and a badge of 7. Highest 0 reads as 1, claimed 7 with 2
// reached reads as 2, and claimed -5 reads as 0.
TEST_F(DailyRewardCalendarTest, EachDayShowsCollectedTodayWaitingOrLockedAndBrokenSavesReadSafely) {
  struct Case {
    const char* what;
    int highest;
    int claimed;
    const char* page;
    int badge;
  };
  for (const Case c : {
           Case{"first start", 1, 0, "TLLLLLLLLL", 1},
           Case{"day 1 collected, day 2 not reached", 1, 1, "CLLLLLLLLL", 0},
           Case{"three days reached, one collected", 3, 1, "CTWLLLLLLL", 2},
           Case{"day 10 waiting", 10, 9, "CCCCCCCCCT", 1},
           Case{"all ten collected", 10, 10, "CCCCCCCCCC", 0},
           Case{"more days reached than exist", 42, 3, "CCCTWWWWWW", 7},
           Case{"no day reached", 0, 0, "TLLLLLLLLL", 1},
           Case{"more collected than reached", 2, 7, "CCLLLLLLLL", 0},
           Case{"fewer than none collected", 4, -5, "TWWWLLLLLL", 4},
       }) {
    SCOPED_TRACE(c.what);
    SetDays(c.highest, c.claimed);
    EXPECT_EQ(Page(), c.page);
    EXPECT_EQ(calendar.CollectableDays(), c.badge);
    EXPECT_EQ(calendar.CanCollect(), c.badge > 0);
  }
  EXPECT_EQ(calendar.StatusOf(0), DayStatus::locked);
  EXPECT_EQ(calendar.StatusOf(11), DayStatus::locked);
}

TEST_F(DailyRewardCalendarTest, EachDaysGiftPaysOnceOrThriceAndOnlyOnce) {
  struct Row {
    int coins;
    int boosters;
    std::optional<BoosterType> kind;  // none: drawn at random
  };
  // The index is the number of days already collected, so row 0 is the gift of day 1 and row 9
  // that of day 10.
  const Row table[] = {
      {30, 0, {}}, {50, 0, {}}, {0, 1, BoosterType::hint}, {0, 1, BoosterType::shuffle}, {100, 1, {}},
      {0, 2, {}},  {0, 3, {}},  {300, 0, {}},               {200, 2, {}},                 {500, 2, {}},
  };
  for (int claimed = 0; claimed < DailyRewardCalendar::kDays; ++claimed) {
    for (const int times : {1, 3}) {
      SCOPED_TRACE(testing::Message() << "c = " << claimed << ", x" << times);
      // The store is emptied before SetDays, since the other order would wipe the counters.
      // Without it, the x3 round would start from the coins and boosters the x1 round paid.
      store.DeleteAll();
      // Reaching one day more than was collected leaves exactly one gift open.
      SetDays(claimed + 1, claimed);
      const Row& row = table[claimed];
      const DailyGift gift = calendar.PrepareGift(random);
      EXPECT_EQ(gift.day, claimed + 1);
      EXPECT_EQ(gift.coins, row.coins);
      EXPECT_EQ(gift.boosterCount, row.boosters);
      ASSERT_EQ(gift.booster.has_value(), row.boosters > 0);
      if (row.kind) {
        EXPECT_EQ(gift.booster, row.kind);
      }

      const int coinsBefore = save.GetInt(keys::Coins);
      // The order undo, hint, shuffle has to match the enumerator values of BoosterType, because
      // the loop below uses the kind as an index into this array.
      const int stocksBefore[] = {save.GetInt(keys::UndoCount), save.GetInt(keys::HintCount),
                                  save.GetInt(keys::ShuffleCount)};
      ASSERT_TRUE(calendar.Claim(gift, times));
      EXPECT_EQ(save.GetInt(keys::Coins), coinsBefore + times * row.coins);
      for (const BoosterType kind : {BoosterType::undo, BoosterType::hint, BoosterType::shuffle}) {
        // An empty optional equals no kind, so a gift of coins alone expects no gain in any stock.
        // Day 7 at x3 expects 3 * 3 = 9 more of the kind drawn and an unchanged count for the
        // other two.
        const int gained = gift.booster == kind ? times * row.boosters : 0;
        EXPECT_EQ(save.GetInt(keys::BoosterCount(kind)), stocksBefore[static_cast<int>(kind)] + gained);
      }
      EXPECT_EQ(calendar.ClaimedDays(), claimed + 1);
      EXPECT_EQ(calendar.StatusOf(claimed + 1), DayStatus::collected);

      // A second tap on the same popup pays nothing.
      const int coinsAfter = save.GetInt(keys::Coins);
      // The first claim made both counters equal, so no day is open, and the gift still names a
      // day that now counts as collected.
      EXPECT_FALSE(calendar.Claim(gift, times));
      EXPECT_EQ(save.GetInt(keys::Coins), coinsAfter);
      EXPECT_EQ(calendar.ClaimedDays(), claimed + 1);
    }
  }
  // Past the table, a gift of 30 coins that belongs to no day.
  const DailyGift beyond = DailyRewardCalendar::GiftFor(10, random);
  EXPECT_EQ(beyond, (DailyGift{0, 30, 0, std::nullopt}));
}

TEST_F(DailyRewardCalendarTest, RandomKindsAreDrawnFromTheWorldsSourceAndCoverAllThree) {
  std::set<BoosterType> drawn;
  // Five collected days means day 6, which has boosters of a random kind, so the optional holds a
  // value. With even draws, 60 of them would miss a kind less than once in a billion runs; the
  // fixture's fixed seed also makes the outcome the same each time.
  for (int i = 0; i < 60; ++i) drawn.insert(*DailyRewardCalendar::GiftFor(5, random).booster);
  EXPECT_EQ(drawn, (std::set<BoosterType>{BoosterType::undo, BoosterType::hint, BoosterType::shuffle}));
  // The same seed draws the same gifts, so a run can be replayed.
  platform::SeededRandom first{7};
  platform::SeededRandom second{7};
  for (int i = 0; i < 10; ++i) {
    // Each side has its own generator, so the order in which the two arguments are evaluated
    // cannot change what they draw.
    EXPECT_EQ(DailyRewardCalendar::GiftFor(8, first), DailyRewardCalendar::GiftFor(8, second));
  }
}

// A claim pays when the gift's day is the one right after the collected days and has been reached.
// A gift made for 1 collected day is day 2: it pays with 1 collected, but not with 2, where day 3
// is next, nor with 0, where day 1 may not be skipped. With 2 of 2 collected, day 3 is next but
// not reached.
TEST_F(DailyRewardCalendarTest, AClaimThatIsNotForTodaysDayPaysNothing) {
  struct Case {
    const char* what;
    int highest;
    int claimed;
    int giftFor;  // collected days the gift was made for
    // The multipliers 2 and -3 count as 1, so day 1 pays 30 coins and not 60 or -90.
    int times;
    bool paid;
    int coinsGained;
  };
  for (const Case c : {
           Case{"today's gift", 3, 1, 1, 1, true, 50},
           Case{"a gift shown for a day already collected", 3, 2, 1, 1, false, 0},
           Case{"a gift of a day ahead", 3, 0, 1, 1, false, 0},
           Case{"nothing left to collect", 2, 2, 2, 3, false, 0},
           Case{"a multiplier that is not the ad's pays once", 1, 0, 0, 2, true, 30},
           Case{"a negative multiplier pays once", 1, 0, 0, -3, true, 30},
       }) {
    SCOPED_TRACE(c.what);
    store.DeleteAll();
    SetDays(c.highest, c.claimed);
    const DailyGift gift = DailyRewardCalendar::GiftFor(c.giftFor, random);
    EXPECT_EQ(calendar.Claim(gift, c.times), c.paid);
    EXPECT_EQ(save.GetInt(keys::Coins), c.coinsGained);
    EXPECT_EQ(calendar.ClaimedDays(), c.claimed + (c.paid ? 1 : 0));
  }
}

// Day 10 at x3 adds 1500 coins and 6 boosters, while the stocks have room for 10 and 1. The sums
// must stop at the 32-bit maximum, not wrap to a negative balance.
TEST_F(DailyRewardCalendarTest, AFullStockStaysAtItsLargestValue) {
  constexpr int kLargest = std::numeric_limits<std::int32_t>::max();
  SetDays(10, 9);
  save.SetInt(keys::Coins, kLargest - 10);
  DailyGift gift = calendar.PrepareGift(random);
  // The kind is drawn when the gift is prepared, so only now is it known which stock to fill.
  save.SetInt(keys::BoosterCount(*gift.booster), kLargest - 1);
  ASSERT_TRUE(calendar.Claim(gift, 3));
  EXPECT_EQ(save.GetInt(keys::Coins), kLargest);
  EXPECT_EQ(save.GetInt(keys::BoosterCount(*gift.booster)), kLargest);
}

// A difference of 1 steps, 2 or more restarts at day 1, and 0 or less changes nothing. The result
// nextDay does not mean that the highest day rose: 10 reached with 9 collected stays, and 99 with
// 50 reads as 10 with 10, which starts a new round at 1 and 0.
TEST_F(DailyRewardCalendarTest, ResetDailyRewardStepsOneDayRestartsAfterAPauseAndNeverStepsOnTheSameDay) {
  struct Case {
    const char* what;
    int highest;
    int claimed;
    int dayDiff;
    DayAdvance result;
    int highestAfter;
    int claimedAfter;
  };
  for (const Case c : {
           Case{"the next day", 1, 0, 1, DayAdvance::nextDay, 2, 0},
           Case{"the next day, yesterday collected", 4, 4, 1, DayAdvance::nextDay, 5, 4},
           Case{"day 10 not yet collected stays", 10, 9, 1, DayAdvance::nextDay, 10, 9},
           Case{"all ten collected: a new round", 10, 10, 1, DayAdvance::nextDay, 1, 0},
           Case{"two days later", 5, 3, 2, DayAdvance::streakLost, 1, 0},
           Case{"a week later", 7, 7, 7, DayAdvance::streakLost, 1, 0},
           Case{"the same day", 5, 3, 0, DayAdvance::none, 5, 3},
           Case{"a day in the past", 5, 3, -3, DayAdvance::none, 5, 3},
           Case{"a save past day 10 reads as all collected: a new round", 99, 50, 1, DayAdvance::nextDay, 1, 0},
       }) {
    SCOPED_TRACE(c.what);
    SetDays(c.highest, c.claimed);
    EXPECT_EQ(calendar.ResetDailyReward(c.dayDiff), c.result);
    EXPECT_EQ(calendar.HighestDays(), c.highestAfter);
    EXPECT_EQ(calendar.ClaimedDays(), c.claimedAfter);
  }
}

// Noon unless a visit needs an hour near midnight. From 23:00 on 31 December to 0:00 on 1 January
// only an hour passes, yet it counts as the next day, since the date decides.
engine::CivilTime Date(int year, int month, int day, int hour = 12) {
  engine::CivilTime time;
  time.year = year;
  time.month = month;
  time.day = day;
  time.hour = hour;
  return time;
}

TEST_F(DailyRewardCalendarTest, TheCalendarStepsOncePerLocalDayWhateverTheClockDoes) {
  struct Visit {
    engine::CivilTime local;
    DayAdvance result;
    int highestAfter;
  };
  // The visits of a case run in order on one store, as each may move the saved day. A clock one
  // day back leaves it alone: had 24 December been saved, the 25th would step. One 24 days back
  // replaces it, so 2 December steps and the 25th, 23 days later, loses the streak.
  struct Case {
    const char* what;
    // When empty, the key stays unset and the first visit brings no step.
    std::optional<std::int32_t> savedDay;
    std::vector<Visit> visits;
  };
  const std::int32_t kChristmas = static_cast<std::int32_t>(engine::DaysFromCivil(2026, 12, 25));
  const std::vector<Case> cases = {
      {"first start, then again the same evening",
       std::nullopt,
       {{Date(2026, 12, 25), DayAdvance::none, 1}, {Date(2026, 12, 25, 23), DayAdvance::none, 1}}},
      {"three days in a row across a new year",
       kChristmas + 5,
       {{Date(2026, 12, 31, 23), DayAdvance::nextDay, 2},
        {Date(2027, 1, 1, 0), DayAdvance::nextDay, 3},
        {Date(2027, 1, 2), DayAdvance::nextDay, 4}}},
      {"a week away",
       kChristmas,
       {{Date(2026, 12, 26), DayAdvance::nextDay, 2}, {Date(2027, 1, 2), DayAdvance::streakLost, 1}}},
      {"a time zone one day back waits for the saved day to pass",
       kChristmas,
       {{Date(2026, 12, 24), DayAdvance::none, 1},
        {Date(2026, 12, 25), DayAdvance::none, 1},
        {Date(2026, 12, 26), DayAdvance::nextDay, 2}}},
      {"a clock put back far counts on from there, and forward again is a pause",
       kChristmas,
       {{Date(2026, 12, 1), DayAdvance::none, 1},
        {Date(2026, 12, 2), DayAdvance::nextDay, 2},
        {Date(2026, 12, 25), DayAdvance::streakLost, 1}}},
      {"a saved day far in the future does not lock the calendar",
       std::numeric_limits<std::int32_t>::max(),
       {{Date(2026, 12, 25), DayAdvance::none, 1}, {Date(2026, 12, 26), DayAdvance::nextDay, 2}}},
      {"a saved day of zero or below counts as none",
       -40,
       {{Date(2026, 12, 25), DayAdvance::none, 1}, {Date(2026, 12, 26), DayAdvance::nextDay, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store.DeleteAll();
    if (c.savedDay) save.SetInt(keys::DailyRewardAdvanceDay, *c.savedDay);
    for (const Visit& visit : c.visits) {
      SCOPED_TRACE(testing::Message() << visit.local.year << "-" << visit.local.month << "-" << visit.local.day);
      EXPECT_EQ(calendar.AdvanceToLocalDay(visit.local), visit.result);
      EXPECT_EQ(calendar.HighestDays(), visit.highestAfter);
      // Nothing is claimed here, so neither a step nor a restart may move this count from 0.
      EXPECT_EQ(calendar.ClaimedDays(), 0);
    }
  }
}

}  // namespace
}  // namespace tritile
