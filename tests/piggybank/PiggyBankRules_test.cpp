// What the bank's content means: deposits up to the top, what the entrance
// and the popup show at the stages, and the broken bank's count.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "piggybank/PiggyBankRules.h"

namespace tritile {
namespace {

TEST(PiggyBankRules, ADepositAddsTheCoinAndWhatPassesTheTopIsLost) {
  struct Case {
    std::int32_t bank, coin, after;
  };
  // The top is 450: 435 + 15 reaches it exactly, while 440 + 20 would be 460 and loses 10. A full
  // bank stays as it is.
  for (const Case c : {Case{0, 15, 15}, Case{299, 29, 328}, Case{435, 15, 450}, Case{440, 20, 450},
                       Case{450, 29, 450}}) {
    EXPECT_EQ(PiggyBankRules::Deposit(c.bank, c.coin), c.after) << c.bank << " + " << c.coin;
  }
}

TEST(PiggyBankRules, ASavedContentOutsideTheBankIsReadAsTheNearestItCanHold) {
  struct Case {
    std::int64_t saved;
    std::int32_t read;
  };
  // The saved value comes in as 64 bits and has to be limited before it is narrowed: the largest
  // 64-bit number cut to 32 bits would be -1 and read as 0 instead of 450.
  for (const Case c : {Case{-1, 0}, Case{std::numeric_limits<std::int32_t>::min(), 0}, Case{0, 0}, Case{299, 299},
                       Case{450, 450}, Case{451, 450}, Case{std::numeric_limits<std::int64_t>::max(), 450}}) {
    EXPECT_EQ(PiggyBankRules::Sane(c.saved), c.read) << c.saved;
  }
  // A negative bank never takes coins from the balance: it deposits from 0.
  EXPECT_EQ(PiggyBankRules::Deposit(-500, 20), 20);
}

TEST(PiggyBankRules, TheEntranceShowsTheStageAndOneFullnessPictureFrom250On) {
  struct Case {
    std::int32_t bank;
    float fill;
    bool bankFull, showPercent;
    int percent, picture;
  };
  // Fill and percent measure against 300, not 450: the fill stops at 1, but the percent runs on,
  // cut to a whole number (350 * 100 / 300 gives 116). Pictures 1 to 4 start one coin above 250,
  // 300, 350 and 400, so 300 still shows picture 1; picture 5 needs the full 450.
  for (const Case c : {Case{0, 0.0f, false, true, 0, 0},
                       Case{150, 0.5f, false, true, 50, 0},
                       Case{250, 250 / 300.0f, false, true, 83, 0},
                       Case{251, 251 / 300.0f, false, true, 83, 1},
                       Case{299, 299 / 300.0f, false, true, 99, 1},
                       Case{300, 1.0f, true, true, 100, 1},
                       Case{301, 1.0f, true, true, 100, 2},
                       Case{350, 1.0f, true, true, 116, 2},
                       Case{351, 1.0f, true, true, 117, 3},
                       Case{400, 1.0f, true, true, 133, 3},
                       Case{401, 1.0f, true, true, 133, 4},
                       Case{420, 1.0f, true, true, 140, 4},
                       Case{449, 1.0f, true, true, 149, 4},
                       Case{450, 1.0f, true, false, 150, 5}}) {
    SCOPED_TRACE(c.bank);
    const PiggyBankRules::Entrance e = PiggyBankRules::EntranceFor(c.bank);
    EXPECT_FLOAT_EQ(e.fill, c.fill);
    EXPECT_EQ(e.bankFull, c.bankFull);
    EXPECT_EQ(e.showPercent, c.showPercent);
    // At 450 the percent is hidden, so the 150 in that row is not compared.
    if (c.showPercent) {
      EXPECT_EQ(e.percent, c.percent);
    }
    EXPECT_EQ(e.fullnessPicture, c.picture);
  }
}

TEST(PiggyBankRules, ThePopupOffersTheBreakFromTheFirstStage) {
  struct Case {
    std::int32_t bank;
    const char* text;
    float value;
    bool offered;
  };
  // The bar measures against the full 450, unlike the entrance's fill, so the break is offered
  // from two thirds of the bar on. Contents outside the bank are limited first: -3 shows as 0 and
  // 9999 as 450.
  for (const Case c : {Case{0, "0/450", 0.0f, false}, Case{299, "299/450", 299 / 450.0f, false},
                       Case{300, "300/450", 300 / 450.0f, true}, Case{450, "450/450", 1.0f, true},
                       Case{-3, "0/450", 0.0f, false}, Case{9999, "450/450", 1.0f, true}}) {
    SCOPED_TRACE(c.bank);
    const PiggyBankRules::Popup p = PiggyBankRules::PopupFor(c.bank);
    EXPECT_EQ(p.barText, c.text);
    EXPECT_FLOAT_EQ(p.barValue, c.value);
    EXPECT_EQ(p.watchOffered, c.offered);
  }
}

TEST(PiggyBankRules, TheCountMovesByTheWholeCoinsOfEachFrameAndStopsAtItsEnd) {
  struct Case {
    float shown, end, dt, next;
  };
  // The rows fit 2000 coins a second with the fraction dropped: 1/60 s gives 33.3, so 33; 0.0005 s
  // gives 1; 0.0004 s gives 0.8, so none. From 540 the step of 33 would pass the end and stops at
  // 550, and a negative time does not count backwards.
  for (const Case c : {Case{100, 550, 1 / 60.0f, 133}, Case{100, 550, 0.0005f, 101}, Case{100, 550, 0.0004f, 100},
                       Case{540, 550, 1 / 60.0f, 550}, Case{100, 550, 5.0f, 550}, Case{550, 550, 1 / 60.0f, 550},
                       Case{100, 550, -1.0f, 100}}) {
    EXPECT_FLOAT_EQ(PiggyBankRules::CountUp(c.shown, c.end, c.dt), c.next) << c.shown << " dt " << c.dt;
  }
}

}  // namespace
}  // namespace tritile
