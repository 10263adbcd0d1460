// The level select of a city: its pages, arrows, locks and stars.
#include "levelmap/LevelsMenuPaging.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "platform/headless/HeadlessServices.h"

namespace tritile {
namespace {

// Every test gets its own store, so nothing saved in one shows up in another. The services must
// stay declared before the save, because members are built in that order and the save takes its
// store from them.
class LevelsMenuPagingTest : public testing::Test {
 protected:
  platform::HeadlessServices services{3};
  SaveStore save{services.store};
};

TEST_F(LevelsMenuPagingTest, ACityHasPagesOfFifteenAndAnIdThatIsNoCityOneEmptyPage) {
  struct Case {
    std::int32_t city, levels, pages;
  };
  // The page count is the levels divided by 15, rounded up: 40 levels need 15 + 15 + 10, so 3
  // pages, and 90 fill exactly 6. An id outside 1 to 13 has no levels but still one page, which
  // keeps the page text at "1/1".
  for (const Case c :
       {Case{1, 10, 1}, Case{2, 20, 2}, Case{3, 30, 2}, Case{4, 40, 3}, Case{9, 90, 6},
        Case{13, 90, 6}, Case{0, 0, 1}, Case{14, 0, 1}, Case{-2, 0, 1}}) {
    SCOPED_TRACE(c.city);
    LevelsMenuPaging menu(c.city);
    EXPECT_EQ(menu.maxLevel(), c.levels);
    EXPECT_EQ(menu.totalPages(), c.pages);
    EXPECT_EQ(menu.pageNum(), 1);
    EXPECT_EQ(menu.PageText(), "1/" + std::to_string(c.pages));
  }
  LevelsMenuPaging none(0);
  EXPECT_TRUE(none.PageButtons(save).empty());
}

TEST_F(LevelsMenuPagingTest, ButtonsFillThreeRowsOfFiveWithTheCitysLevels) {
  // The highest level is put far beyond the cities' last one, 810, so that no button on any tested
  // page is locked.
  save.SetInt(keys::HighestLevel, 1599);
  struct Case {
    const char* what;
    std::int32_t city, nextClicks;
    std::int32_t firstLocal, lastLocal, firstGlobal;
  };
  // The local number counts within the city, the global one across all cities. City 2 starts at
  // global 11, so its local 16 is 26; city 13 starts at 721, so its local 76 is 796.
  for (const Case c : {
           Case{"city 1, its only page", 1, 0, 1, 10, 1},
           Case{"city 2, page 1", 2, 0, 1, 15, 11},
           Case{"city 2, page 2 holds 16-20", 2, 1, 16, 20, 26},
           Case{"city 13, its last page", 13, 5, 76, 90, 796},
       }) {
    SCOPED_TRACE(c.what);
    LevelsMenuPaging menu(c.city);
    for (int i = 0; i < c.nextClicks; ++i) menu.NextPage();
    const std::vector<LevelsMenuPaging::Button> buttons = menu.PageButtons(save);
    ASSERT_EQ(static_cast<std::int32_t>(buttons.size()), c.lastLocal - c.firstLocal + 1);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const auto position = static_cast<std::int32_t>(i);
      EXPECT_EQ(buttons[i].localLevel, c.firstLocal + position);
      EXPECT_EQ(buttons[i].globalLevel, c.firstGlobal + position);
      // Rows count from 1 and follow the place on the page, not the level number: positions 0 to 4
      // are row 1 and 5 to 9 row 2, on later pages too.
      EXPECT_EQ(buttons[i].row, position / 5 + 1);
      EXPECT_FALSE(buttons[i].locked);
    }
  }
  // The last city's last button is the last level of the cities.
  LevelsMenuPaging last(13);
  // Five clicks lead from page 1 to page 6, the last.
  for (int i = 0; i < 5; ++i) last.NextPage();
  EXPECT_EQ(last.PageButtons(save).back().globalLevel, 810);
}

TEST_F(LevelsMenuPagingTest, TheArrowsStopAtTheFirstAndLastPage) {
  LevelsMenuPaging menu(2);
  EXPECT_FALSE(menu.HasPrevPage());
  EXPECT_TRUE(menu.HasNextPage());
  // Clicking past either end changes nothing: the page number stays, rather than wrapping round or
  // leaving the range.
  menu.PrevPage();
  EXPECT_EQ(menu.pageNum(), 1);
  EXPECT_EQ(menu.PageText(), "1/2");
  menu.NextPage();
  EXPECT_EQ(menu.PageText(), "2/2");
  EXPECT_TRUE(menu.HasPrevPage());
  EXPECT_FALSE(menu.HasNextPage());
  menu.NextPage();
  EXPECT_EQ(menu.pageNum(), 2);
  menu.PrevPage();
  EXPECT_EQ(menu.pageNum(), 1);

  // On a single page the first is also the last, so both arrows are off.
  LevelsMenuPaging single(1);
  EXPECT_FALSE(single.HasPrevPage());
  EXPECT_FALSE(single.HasNextPage());
}

TEST_F(LevelsMenuPagingTest, LevelsAboveTheHighestReachedAreLockedAndShowNoStars) {
  struct Case {
    const char* what;
    std::int32_t savedHighest, city, nextClicks;
    std::int32_t lastOpenLocal;  // 0: the whole page is locked
  };
  // The last open local level is the saved highest minus the levels before the city. Ten levels
  // come before city 2, so 15 opens its first 5; 720 come before city 13, so 809 opens 89. A page
  // starting above that number is locked throughout, hence the 0 on city 2's second page.
  for (const Case c : {
           Case{"fresh install", 1, 1, 0, 1},
           Case{"highest 15 in city 2", 15, 2, 0, 5},
           Case{"highest 15, city 2's second page", 15, 2, 1, 0},
           Case{"highest 10 leaves city 2 shut", 10, 2, 0, 0},
           Case{"highest 11 opens city 2's first level", 11, 2, 0, 1},
           Case{"highest 809 leaves the last level shut", 809, 13, 5, 89},
           Case{"highest 810 opens the last level", 810, 13, 5, 90},
           Case{"a saved 0 reads as level 1", 0, 1, 0, 1},
           Case{"a negative save reads as level 1", -40, 1, 0, 1},
           Case{"a save past 1599 opens everything", 99999, 13, 5, 90},
       }) {
    SCOPED_TRACE(c.what);
    save.SetInt(keys::HighestLevel, c.savedHighest);
    LevelsMenuPaging menu(c.city);
    for (int i = 0; i < c.nextClicks; ++i) menu.NextPage();
    for (const LevelsMenuPaging::Button& button : menu.PageButtons(save)) {
      SCOPED_TRACE(button.localLevel);
      EXPECT_EQ(button.locked, button.localLevel > c.lastOpenLocal);
      if (button.locked) {
        // A locked button has no star value at all, which is different from an open level with 0
        // stars.
        EXPECT_FALSE(button.stars.has_value());
      }
    }
  }
}

TEST_F(LevelsMenuPagingTest, SavedStarsShowAsTheyAreAndAnyOtherNumberKeepsTheTemplatesStars) {
  // This opens all of city 2, levels 11 to 30, so a missing star value below can only come from
  // the saved number and not from a lock.
  save.SetInt(keys::HighestLevel, 30);
  struct Case {
    std::int32_t saved;
    std::optional<std::int32_t> shown;
    std::int32_t counted;
  };
  // Only 0 to 3 are real star counts. Any other number gives no value, which leaves the template's
  // stars alone, and adds 0 to the city's total.
  const std::vector<Case> cases = {{0, 0, 0},
                                   {1, 1, 1},
                                   {2, 2, 2},
                                   {3, 3, 3},
                                   {4, std::nullopt, 0},
                                   {5, std::nullopt, 0},
                                   {-1, std::nullopt, 0},
                                   {INT_MAX, std::nullopt, 0}};
  // City 2 holds levels 11-30: one case per level from 11 on.
  std::int32_t counted = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Stars are saved under the global level, so the eight cases land on levels 11 to 18, the
    // first eight buttons of page 1.
    save.SetInt(keys::LevelStars(11 + static_cast<int>(i)), cases[i].saved);
    counted += cases[i].counted;
  }
  LevelsMenuPaging menu(2);
  const std::vector<LevelsMenuPaging::Button> buttons = menu.PageButtons(save);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].saved);
    EXPECT_EQ(buttons[i].stars, cases[i].shown);
  }
  // Levels without a saved count show none; the counter never overflows.
  EXPECT_EQ(buttons[cases.size()].stars, std::optional<std::int32_t>{0});
  // The total covers the whole city, not just the page: 1 + 2 + 3 make 6, out of 20 levels with 3
  // stars each, so "6/60".
  EXPECT_EQ(menu.StarsText(save), std::to_string(counted) + "/60");
}

}  // namespace
}  // namespace tritile
