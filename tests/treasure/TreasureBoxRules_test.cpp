// The box's countdown from the saved payment time, and how it reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "treasure/TreasureBoxRules.h"

namespace tritile {
namespace {

constexpr std::int64_t kNoon = 1780315200;  // 2026-06-01 12:00:00 UTC

// Seconds are cut, not rounded: 299.4 reads 04:59 and 59.99 reads 00:59. The text therefore shows
// 00:00 during the last fraction of a second, and negative input reads the same.
TEST(TreasureBoxRules, DisplayTimeWritesWholeMinutesAndSeconds) {
  struct Case {
    float seconds;
    const char* shown;
  };
  for (const Case c : {Case{299.4f, "04:59"}, Case{300.0f, "05:00"}, Case{60.0f, "01:00"}, Case{59.99f, "00:59"},
                       Case{90.0f, "01:30"}, Case{0.5f, "00:00"}, Case{0.0f, "00:00"}, Case{-3.0f, "00:00"}}) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TreasureBoxRules::DisplayTime(c.seconds), c.shown);
  }
}

// The value is 300 - (now - paidAt), held between 0 and 300: 210 s after the payment leaves 90,
// and a clock put back an hour would give 3900 but is held at 300. With kMin the difference now -
// paidAt exceeds the int64 range, so the limits must hold without relying on that plain
// subtraction.
TEST(TreasureBoxRules, TheCountdownRunsInRealTimeFromThePaymentAndNeverLeavesZeroToThreeHundred) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* what;
    std::int64_t now;
    std::int64_t paidAt;
    float left;
  };
  for (const Case c : {
           Case{"paid just now", kNoon, kNoon, 300},
           Case{"3 min 30 s later", kNoon + 210, kNoon, 90},
           Case{"one second before it opens", kNoon + 299, kNoon, 1},
           Case{"at 5 min", kNoon + 300, kNoon, 0},
           Case{"a day later (the game was closed)", kNoon + 86400, kNoon, 0},
           Case{"the first start's time of 2020", kNoon, 1605052800, 0},
           Case{"the clock put back an hour", kNoon - 3600, kNoon, 300},
           Case{"a payment time far in the future", kNoon, kMax, 300},
           Case{"a payment time far in the past", kNoon, kMin, 0},
       }) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(TreasureBoxRules::SecondsLeft(c.now, c.paidAt), c.left);
  }
  // The comparison is strict: a payment in the current second is not in the future, one a second
  // ahead is.
  EXPECT_TRUE(TreasureBoxRules::PaidInTheFuture(kNoon - 1, kNoon));
  EXPECT_FALSE(TreasureBoxRules::PaidInTheFuture(kNoon, kNoon));
}

// The match is exact, with no trimming or change of case, so "Hint" and "shuffle " both fall
// through to undo.
TEST(TreasureBoxRules, ASavedBoosterTextOtherThanHintOrShuffleMeansUndo) {
  EXPECT_EQ(TreasureBoxRules::BoosterFromText("hint"), BoosterType::hint);
  EXPECT_EQ(TreasureBoxRules::BoosterFromText("shuffle"), BoosterType::shuffle);
  for (const char* text : {"undo", "", "Hint", "shuffle "}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TreasureBoxRules::BoosterFromText(text), BoosterType::undo);
  }
  // Draws count from 1. Their texts are spelled as BoosterFromText reads them, so draw 2 gives
  // "hint", which reads back as BoosterType::hint; another spelling would turn into undo.
  EXPECT_EQ(TreasureBoxRules::BoosterTextOfDraw(1), "undo");
  EXPECT_EQ(TreasureBoxRules::BoosterTextOfDraw(2), "hint");
  EXPECT_EQ(TreasureBoxRules::BoosterTextOfDraw(3), "shuffle");
}

}  // namespace
}  // namespace tritile
