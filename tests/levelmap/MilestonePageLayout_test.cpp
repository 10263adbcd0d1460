// The milestone page's bar, indicator, cards and scroll position over the
// game's own unlock table.
#include "levelmap/MilestonePageLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/World.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"
#include "platform/headless/HeadlessServices.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

// The tests run on the table a real BgDB loads into a small world. The world owns the BgDB and db
// only points to it, so the pointer is good as long as the world is. The services are declared
// first and so outlive both the error guard and the world that use them.
class MilestonePageLayoutTest : public testing::Test {
 protected:
  MilestonePageLayoutTest() {
    world.Emplace<SaveStore>(services.store);
    engine::World::BuildScope scope(world);
    db = &world.CreateObject("BgDB").AddComponent<BgDB>();
  }

  // The bar's height by the milestone of `level` in the loaded table: the
  // cards after the first are 366 high, the first ends at 170.
  float ExpectedHeight(std::int32_t level) const {
    // Finds the first milestone whose last level is not below `level`; a level past the end of the
    // table stays with the last one.
    std::size_t k = 1;
    while (k + 1 < db->milestoneLevel.size() && level > db->milestoneLevel[k]) ++k;
    const float before = static_cast<float>(db->milestoneLevel[k - 1]);
    const float span = static_cast<float>(db->milestoneLevel[k]) - before;
    // The height at the end of the previous card plus the share of this milestone already played.
    // For level 11, one level into the ten of the second milestone, that is 0 + 170 + 36.6 =
    // 206.6. Use it only past the first card: in the first milestone the bar follows other
    // formulas.
    return static_cast<float>(k - 2) * 366.0f + 170.0f +
           (static_cast<float>(level) - before) * 366.0f / span;
  }

  platform::HeadlessServices services{11};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};
  BgDB* db = nullptr;
};

TEST_F(MilestonePageLayoutTest, TheBarsThreeFormulasMeetAtTheFirstCard) {
  ASSERT_TRUE(db->loaded());
  // The fixed numbers in the cases rest on the first milestone ending at level 10, so the test
  // stops if the table says otherwise.
  ASSERT_EQ(db->milestoneLevel[1], 10);
  struct Case {
    std::int32_t level;
    float target, start;
  };
  const float endOfSecond = ExpectedHeight(db->milestoneLevel[2]);
  // The expected heights climb 9 a level up to level 5 (50 + 9 × 5 = 95) and 15 a level from 6 to
  // 10 (20 + 15 × 10 = 170), then follow the milestones. The bar starts 200 below its target but
  // never under 50: the second milestone ends at 536 and starts from 336, while level 10 would
  // start at -30 and gets 50.
  for (const Case c : {
           Case{1, 59, 50},
           Case{5, 95, 50},
           Case{6, 110, 50},
           Case{10, 170, 50},
           Case{11, ExpectedHeight(11), 50},  // 206.6 less 200 would start below 50
           Case{db->milestoneLevel[2], endOfSecond, endOfSecond - 200},
           Case{1599, ExpectedHeight(1599), ExpectedHeight(1599) - 200},
       }) {
    SCOPED_TRACE(c.level);
    const MilestonePageLayout page(*db, c.level);
    EXPECT_FLOAT_EQ(page.BarTarget(), c.target);
    EXPECT_FLOAT_EQ(page.BarStart(), c.start);
  }
  // The milestone formula gives the first card's height at its last level too.
  EXPECT_FLOAT_EQ(MilestonePageLayout::BarHeight(11, 1, 10, 10), 170.0f);
  // The end of the second milestone is one card above the first.
  EXPECT_FLOAT_EQ(endOfSecond, 170.0f + 366.0f);
}

TEST_F(MilestonePageLayoutTest, ASavedLevelOutsideThePlayedOnesReadsAsTheNearest) {
  struct Case {
    std::int32_t saved, shown;
    const char* text;
  };
  // Saved levels are held to 1 to 1599. Both integer limits are tried, since arithmetic on them
  // before that limit could overflow.
  for (const Case c : {Case{1, 1, "Lv. 1"}, Case{0, 1, "Lv. 1"}, Case{INT_MIN, 1, "Lv. 1"},
                       Case{1599, 1599, "Lv. 1599"}, Case{1600, 1599, "Lv. 1599"},
                       Case{INT_MAX, 1599, "Lv. 1599"}}) {
    SCOPED_TRACE(c.saved);
    const MilestonePageLayout page(*db, c.saved);
    EXPECT_EQ(page.highestLevel(), c.shown);
    EXPECT_EQ(page.IndicatorText(), c.text);
    EXPECT_FLOAT_EQ(page.BarTarget(), MilestonePageLayout(*db, c.shown).BarTarget());
  }
}

TEST_F(MilestonePageLayoutTest, CardsBeforeTheCurrentMilestoneAreReachedWithTheirRewards) {
  struct Case {
    std::int32_t level, milestone;
  };
  // A milestone includes its last level: 10 still belongs to the first and 11 opens the second.
  // After the sixtieth comes only the sixty-first, which also takes the highest level, 1599.
  for (const Case c : {Case{1, 1}, Case{10, 1}, Case{11, 2}, Case{db->milestoneLevel[2], 2},
                       Case{db->milestoneLevel[2] + 1, 3}, Case{db->milestoneLevel[60], 60},
                       Case{db->milestoneLevel[60] + 1, 61}, Case{1599, 61}}) {
    SCOPED_TRACE(c.level);
    const MilestonePageLayout page(*db, c.level);
    EXPECT_EQ(page.milestoneID(), c.milestone);
    const std::vector<MilestonePageLayout::Card> cards = page.Cards(*db);
    ASSERT_EQ(cards.size(), 61u);
    for (const MilestonePageLayout::Card& card : cards) {
      // The current milestone's own card is not reached yet, not even at its last level; only the
      // cards before it are.
      EXPECT_EQ(card.reached, card.milestone < c.milestone) << card.milestone;
    }
  }
  const std::vector<MilestonePageLayout::Card> cards = MilestonePageLayout(*db, 1).Cards(*db);
  struct Reward {
    std::size_t card;
    MilestoneType type;
    std::int32_t id;
  };
  for (const Reward r :
       {Reward{1, MilestoneType::theme, 4}, Reward{2, MilestoneType::gold, 50},
        Reward{3, MilestoneType::bg, 4}, Reward{54, MilestoneType::bg, 35},
        Reward{55, MilestoneType::theme, 15}, Reward{61, MilestoneType::gold, 200}}) {
    SCOPED_TRACE(r.card);
    // Cards are numbered from 1 but stored from 0, so card 61 is the entry at 60.
    EXPECT_EQ(cards[r.card - 1].milestone, static_cast<std::int32_t>(r.card));
    EXPECT_EQ(cards[r.card - 1].reward.type, r.type);
    EXPECT_EQ(cards[r.card - 1].reward.unlockingID, r.id);
  }
}

TEST_F(MilestonePageLayoutTest, TheScrollAreaBringsTheCurrentCardIntoView) {
  for (const std::int32_t level : {1, 10, 11, 500, 1599}) {
    SCOPED_TRACE(level);
    const MilestonePageLayout page(*db, level);
    // One card is 366 high, so each milestone moves the area by -366. Milestone 1 gives -2 × -366
    // - 800 = -68 and milestone 2 gives 366 - 800 = -434.
    EXPECT_FLOAT_EQ(page.ScrollPosition(),
                    static_cast<float>(page.milestoneID() - 3) * -366.0f - 800.0f);
  }
  EXPECT_FLOAT_EQ(MilestonePageLayout(*db, 1).ScrollPosition(), -68.0f);
  EXPECT_FLOAT_EQ(MilestonePageLayout(*db, 11).ScrollPosition(), -434.0f);
}

TEST_F(MilestonePageLayoutTest, TheBarGrowsFourHundredUnitsASecondAndEndsOnItsTarget) {
  for (const std::int32_t level : {1, 10, 11, 1599}) {
    SCOPED_TRACE(level);
    const MilestonePageLayout page(*db, level);
    MilestonePageLayout::Growth growth = page.StartGrowth();
    // The first frame only shows the start, however much time it brings; growth begins with the
    // second.
    float previous = growth.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(previous, page.BarStart());
    int frames = 1;
    // The limit of 1000 frames only keeps a bar that never arrives from hanging the test. A full
    // 200 units take half a second, about 30 frames.
    while (growth.growing() && frames < 1000) {
      const float shown = growth.Frame(1.0f / 60);
      EXPECT_GE(shown, previous);
      // At 400 units a second a frame may add about 6.67; the extra 0.01 allows for float
      // rounding. The last step may be shorter, as the bar must stop on its target.
      EXPECT_LE(shown - previous, 400.0f / 60 + 0.01f);
      previous = shown;
      ++frames;
    }
    EXPECT_FALSE(growth.growing());
    EXPECT_FLOAT_EQ(growth.shown(), page.BarTarget());
    // Once there it stays.
    EXPECT_FLOAT_EQ(growth.Frame(1.0f), page.BarTarget());
  }
  // A frame of no time, or a clock that went back, does not move it.
  MilestonePageLayout::Growth still(50.0f, 59.0f);
  // This first call would return the start anyway, so it is the two after it that test zero and
  // negative time. The bar still counts as growing afterwards, because it has not reached 59.
  EXPECT_FLOAT_EQ(still.Frame(0.0f), 50.0f);
  EXPECT_FLOAT_EQ(still.Frame(-5.0f), 50.0f);
  EXPECT_FLOAT_EQ(still.Frame(0.0f), 50.0f);
  EXPECT_TRUE(still.growing());
}

TEST_F(MilestonePageLayoutTest, AnUnreadUnlockTableGivesNoCardsAndNoCrash) {
  // The fixture has loaded the real table by now, so emptying both lists stands for one that was
  // never read. The layout must cope without indexing into them and reports milestone 0.
  db->milestoneLevel.clear();
  db->milestoneRewards.clear();
  const MilestonePageLayout page(*db, 200);
  EXPECT_TRUE(page.Cards(*db).empty());
  EXPECT_EQ(page.milestoneID(), 0);
  // A last argument of 0 must not end in a division by zero: the result is a whole card on top,
  // 1098 + 170 + 366 = 1634.
  EXPECT_FLOAT_EQ(MilestonePageLayout::BarHeight(200, 5, 3, 0), 3 * 366.0f + 170.0f + 366.0f);
}

}  // namespace
}  // namespace tritile
