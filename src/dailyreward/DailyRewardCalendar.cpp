/*
 * Keeps a ten-day gift calendar in three saved integers: the highest day reached, the days claimed
 * and the local day last counted. A new local day raises the first, and Claim raises the second by
 * one, so gifts are taken strictly in order. Reads clamp the saved progress, which lets the rest
 * rely on 0 <= claimed <= highest <= 10.
 */
#include "dailyreward/DailyRewardCalendar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/SaveKeys.h"

namespace tritile {
namespace {

// One row of the gift table; a random kind is drawn when the gift is made.
struct GiftRow {
  int coins;
  int boosters;
  enum class Kind { none, hint, shuffle, random } kind;
};

// Indexed by the days already claimed, so row 0 is day 1. Kind none goes exactly with zero
// boosters, which keeps a gift's booster set only when its count is above zero.
constexpr GiftRow kGiftTable[DailyRewardCalendar::kDays] = {
    {30, 0, GiftRow::Kind::none},    {50, 0, GiftRow::Kind::none},    {0, 1, GiftRow::Kind::hint},
    {0, 1, GiftRow::Kind::shuffle},  {100, 1, GiftRow::Kind::random}, {0, 2, GiftRow::Kind::random},
    {0, 3, GiftRow::Kind::random},   {300, 0, GiftRow::Kind::none},   {200, 2, GiftRow::Kind::random},
    {500, 2, GiftRow::Kind::random},
};
// Any count of collected days outside the table gives this.
constexpr GiftRow kOtherGift{30, 0, GiftRow::Kind::none};

BoosterType DrawBooster(engine::RandomSource& random) {
  switch (random.Range(1, 4)) {
    case 2: return BoosterType::hint;
    case 3: return BoosterType::shuffle;
    default: return BoosterType::undo;
  }
}

// A stock raised by a payment stays a 32-bit value however large it grew.
std::int32_t SaturatedAdd(std::int32_t stock, std::int64_t gain) {
  // Summed in 64 bits so the clamp sees the true value: 2147483600 plus 300 ends at 2147483647
  // instead of wrapping.
  const std::int64_t sum = static_cast<std::int64_t>(stock) + gain;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                             std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

int DailyRewardCalendar::HighestDays() const {
  return std::clamp(save_.GetInt(keys::DailyRewardHighestDays, 1), 1, kDays);
}

int DailyRewardCalendar::ClaimedDays() const {
  // Bounded by the days reached: a saved 7 with only 4 days reached reads as 4.
  return std::clamp(save_.GetInt(keys::DailyRewardClaimedDays, 0), 0, HighestDays());
}

// With 4 days reached and 1 claimed, day 1 is collected, day 2 is today, days 3 and 4 wait and the
// rest are locked.
DayStatus DailyRewardCalendar::StatusOf(int day) const {
  const int claimed = ClaimedDays();
  const int highest = HighestDays();
  if (day < 1 || day > kDays || day > highest) return DayStatus::locked;
  if (day <= claimed) return DayStatus::collected;
  if (day == claimed + 1) return DayStatus::today;
  return DayStatus::waiting;
}

DailyGift DailyRewardCalendar::GiftFor(int claimed, engine::RandomSource& random) {
  const bool inTable = claimed >= 0 && claimed < kDays;
  const GiftRow row = inTable ? kGiftTable[claimed] : kOtherGift;
  DailyGift gift;
  // Day 0 marks a gift from outside the table. Claim never accepts it, as it asks for a day of at
  // least 1.
  gift.day = inTable ? claimed + 1 : 0;
  gift.coins = row.coins;
  gift.boosterCount = row.boosters;
  switch (row.kind) {
    case GiftRow::Kind::none: break;
    case GiftRow::Kind::hint: gift.booster = BoosterType::hint; break;
    case GiftRow::Kind::shuffle: gift.booster = BoosterType::shuffle; break;
    case GiftRow::Kind::random: gift.booster = DrawBooster(random); break;
  }
  return gift;
}

bool DailyRewardCalendar::Claim(const DailyGift& gift, int times) {
  const int claimed = ClaimedDays();
  // Matching the day refuses a second claim of the same gift, because the first one has raised the
  // claimed count.
  if (!CanCollect() || gift.day != claimed + 1) return false;
  const std::int64_t multiplier = times == 3 ? 3 : 1;
  // The day is marked first, so that no later failure can leave it to be
  // paid again.
  save_.SetInt(keys::DailyRewardHighestDays, HighestDays());
  save_.SetInt(keys::DailyRewardClaimedDays, claimed + 1);
  if (gift.coins > 0) {
    save_.SetInt(keys::Coins, SaturatedAdd(save_.GetInt(keys::Coins), multiplier * gift.coins));
  }
  if (gift.boosterCount > 0 && gift.booster) {
    const IntKey stock = keys::BoosterCount(*gift.booster);
    save_.SetInt(stock, SaturatedAdd(save_.GetInt(stock), multiplier * gift.boosterCount));
  }
  return true;
}

DayAdvance DailyRewardCalendar::ResetDailyReward(int dayDiff) {
  if (dayDiff <= 0) return DayAdvance::none;
  // A gap of two days or more starts over, whether or not the reached days were collected.
  if (dayDiff > 1) {
    Restart();
    return DayAdvance::streakLost;
  }
  const int highest = HighestDays();
  // A finished calendar starts its next round, reported as a normal day. With day 10 reached but
  // gifts still uncollected, it stays at 10 until they are taken.
  if (highest == kDays && ClaimedDays() == kDays) {
    Restart();
  } else {
    save_.SetInt(keys::DailyRewardHighestDays, std::min(highest + 1, kDays));
    save_.SetInt(keys::DailyRewardClaimedDays, ClaimedDays());
  }
  return DayAdvance::nextDay;
}

DayAdvance DailyRewardCalendar::AdvanceToLocalDay(const engine::CivilTime& local) {
  const std::int64_t today = LocalDayNumber(local);
  const std::int64_t last = save_.HasKey(keys::DailyRewardAdvanceDay) ? save_.GetInt(keys::DailyRewardAdvanceDay) : 0;
  const auto remember = [&] { save_.SetInt(keys::DailyRewardAdvanceDay, static_cast<std::int32_t>(today)); };
  if (last <= 0) {
    remember();
    return DayAdvance::none;
  }
  const std::int64_t diff = today - last;
  // One day back is ignored and not stored: after day 100, a clock showing 99 and then 100 again
  // gains no day. A larger step back is stored below as the new base, also without a gain.
  if (diff == 0 || diff == -1) return DayAdvance::none;
  remember();
  if (diff < 0) return DayAdvance::none;
  // Limited before narrowing, so a huge gap still arrives as a positive number and counts as a
  // lost streak.
  return ResetDailyReward(static_cast<int>(std::min<std::int64_t>(diff, std::numeric_limits<int>::max())));
}

// Only the date counts, not the hour: 23:59 and 00:01 the next morning are one day apart.
std::int64_t DailyRewardCalendar::LocalDayNumber(const engine::CivilTime& local) {
  return engine::DaysFromCivil(local.year, local.month, local.day);
}

// Day 1 is reached at once and can be collected right away.
void DailyRewardCalendar::Restart() {
  save_.SetInt(keys::DailyRewardHighestDays, 1);
  save_.SetInt(keys::DailyRewardClaimedDays, 0);
}

}  // namespace tritile
