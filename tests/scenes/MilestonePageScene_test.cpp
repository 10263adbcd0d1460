// The milestone page of the home scene: the bar grown to the highest level,
// its indicator, the cards reached and ahead, the labels and the scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "home/BgDB.h"
#include "levelmap/MilestonePage.h"
#include "platform/headless/HeadlessServices.h"
#include "presentation/localization/LanguageChoice.h"
#include "presentation/localization/LanguageOverride.h"
#include "scenes/GameSetup.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using engine::GameObject;

// Distance between neighbouring cards, and so how far the bar grows over a whole milestone from
// the second one on. The expected heights and scroll positions below are multiples of it.
constexpr float kSpacing = 366.0f;

// Runs the real home scene on headless services. A test writes the highest level to the save,
// loads the scene, then steps frames by hand, so animations advance by known amounts.
class MilestonePageSceneTest : public ::testing::Test {
 protected:
  // Must stay declared before `errors` and `world`: both are constructed from it, and members are
  // destroyed in reverse order, so it outlives them.
  platform::HeadlessServices services{3};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};

  void SetUp() override { SetUpGame(world); }
  SaveStore& save() { return *world.Get<SaveStore>(); }
  const BgDB& db() { return *BgDB::instance(world); }

  // Moves the clock and the world by the same 1/60 s, the clock first, so code that reads the time
  // and code that uses the frame delta agree.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      services.clock.Advance(1.0 / 60);
      world.Step(1.0f / 60);
    }
  }
  // Home at a highest level, then the page shown as the navigator shows it.
  MilestonePage& ShowPage(int highest) {
    // Saved before the scene loads, so everything the scene sets up already sees this level.
    save().SetInt(keys::HighestLevel, highest);
    world.LoadScene("HomeScene");
    Frames(2);
    GameObject* page = world.Find("Canvas/MilestonePage");
    EXPECT_FALSE(page->activeSelf()) << "the page starts hidden";
    // No frame runs after this, so the caller can still read the bar's starting height before it
    // begins to grow.
    page->SetActive(true);
    return *page->GetComponent<MilestonePage>();
  }
  // The milestone of a level and its place in it, from the unlock table.
  struct Place {
    int milestone, local, total;
  };
  // Finds the k with ends[k-1] < level <= ends[k], so a milestone's last level still belongs to
  // it, with local equal to total. The cap at 61 keeps the index on the last card.
  Place PlaceOf(int level) {
    const auto& ends = db().milestoneLevel;
    int k = 1;
    while (k < 61 && level > ends[static_cast<std::size_t>(k)]) ++k;
    return {k, level - ends[static_cast<std::size_t>(k - 1)],
            ends[static_cast<std::size_t>(k)] - ends[static_cast<std::size_t>(k - 1)]};
  }
  int CardsShown(const char* look) {
    int shown = 0;
    for (int k = 1; k <= 61; ++k) {
      // Asks for activeSelf, not activeInHierarchy: cards scrolled out of view are inactive
      // themselves, and their looks must be counted all the same.
      if (world.Find("Canvas/MilestonePage/ScrollArea/Content/Card" + std::to_string(k) + "/Card/" + look)->activeSelf())
        ++shown;
    }
    return shown;
  }
};

TEST_F(MilestonePageSceneTest, BarGrowsToTheHeightOfTheHighestLevelAndCardsBeforeItAreReached) {
  // Stops the test here if the table is absent or not loaded, since the cases below are computed
  // from its entries.
  ASSERT_TRUE(BgDB::instance(world) && BgDB::instance(world)->loaded());
  const int endOf2 = db().milestoneLevel[2];
  const int startOf6 = db().milestoneLevel[5] + 1;
  const int middleOf30 = (db().milestoneLevel[29] + db().milestoneLevel[30]) / 2;
  struct Case {
    int highest;
    float target;  // by the three formulas; 0 where the table's spans decide
  };
  // Levels 1 to 5 rise by 9 a level (59 to 95) and 6 to 10 by 15 (110 to 170). Later levels share
  // out one spacing over the levels of their milestone.
  const Case cases[] = {
      {1, 59}, {5, 95}, {6, 110}, {10, 170}, {11, 0}, {endOf2, 170 + kSpacing}, {startOf6, 0}, {middleOf30, 0}, {1599, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("HighestLevel " + std::to_string(c.highest));
    const Place place = PlaceOf(c.highest);
    float target = c.target;
    if (target == 0) {
      // For the last level of milestone 2, local equals total, which gives 0 * 366 + 170 + 366 =
      // 536, the same as that case's literal target.
      target = static_cast<float>(place.milestone - 2) * kSpacing + 170 +
               static_cast<float>(place.local) * kSpacing / static_cast<float>(place.total);
    }
    MilestonePage& page = ShowPage(c.highest);
    EXPECT_FLOAT_EQ(page.barTarget(), target);
    // A target of 536 starts at 336. Level 1 has a target of 59, which would start at -141, so the
    // floor of 50 applies and the bar grows by only 9.
    const float start = std::max(target - 200, 50.0f);
    EXPECT_FLOAT_EQ(page.barHeight(), start) << "the bar starts below its target";
    EXPECT_EQ(world.Find("Canvas/MilestonePage/ScrollArea/Content/LevelIndicator/Text")->GetComponent<engine::Text>()->text(),
              "Lv. " + std::to_string(c.highest));
    // 40 frames are about 0.67 s, enough for the longest growth to finish.
    Frames(40);  // 200 units take half a second
    EXPECT_FLOAT_EQ(page.barHeight(), target);
    EXPECT_FLOAT_EQ(world.Find("Canvas/MilestonePage/ScrollArea/Content/GreenBar")->size().y, target);
    EXPECT_FLOAT_EQ(world.Find("Canvas/MilestonePage/ScrollArea/Content/LevelIndicator")->localPosition().y, target);

    EXPECT_EQ(page.milestoneID(), place.milestone);
    // The two counts add up to 61, so no card shows both looks or neither. At the last level of
    // milestone 2, one card is reached and 60 are ahead.
    EXPECT_EQ(CardsShown("Reached"), place.milestone - 1);
    EXPECT_EQ(CardsShown("Ahead"), 61 - (place.milestone - 1));
    const std::string current = "Canvas/MilestonePage/ScrollArea/Content/Card" + std::to_string(place.milestone);
    EXPECT_TRUE(world.Find(current + "/Card/Ahead")->activeSelf()) << "the current milestone is still ahead";
    // The current milestone's card is in view at the reset position.
    EXPECT_TRUE(world.Find(current)->activeSelf());
    // Later milestones lie at lower positions: milestone 3 rests at -800, milestone 30 at 27 *
    // -366 - 800 = -10682.
    EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(),
                    static_cast<float>(place.milestone - 3) * -kSpacing - 800);
  }
}

TEST_F(MilestonePageSceneTest, TheBarFillsItsRowsUpToItsHeight) {
  MilestonePage& page = ShowPage(db().milestoneLevel[3]);
  Frames(40);
  // Milestones 1-3 are done: the bar ends at card 3's node, the middle of
  // row 3. Row 1 runs from the bar's foot, the others a card's spacing each.
  const auto filled = [&](int row) {
    return world.Find("Canvas/MilestonePage/ScrollArea/Content/Card" + std::to_string(row) + "/Track/Fill")->size().y;
  };
  // Card 1's node is at 170 and its row ends halfway to card 2, at 353. Row 2 ends at 719, and the
  // bar stops at 902, 183 into row 3. The fills 353, 366 and 183 add up to the bar's full height.
  EXPECT_FLOAT_EQ(filled(1), 170 + kSpacing / 2);
  EXPECT_FLOAT_EQ(filled(2), kSpacing);
  EXPECT_FLOAT_EQ(filled(3), kSpacing / 2);
  EXPECT_FLOAT_EQ(filled(4), 0);
  EXPECT_FLOAT_EQ(page.barHeight(), 170 + 2 * kSpacing);
}

TEST_F(MilestonePageSceneTest, ArrowsScrollWithinThePageAndResetReturnsToTheCurrentCard) {
  MilestonePage& page = ShowPage(60);
  Frames(40);
  const float home = page.scrollArea->verticalPosition();
  // Down leads towards the first card, which means a higher scroll position; up leads towards card
  // 61 and a lower one.
  page.ScrollDownButtonClicked();
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), home + kSpacing);
  // 100 clicks of 366 exceed the length of all 61 rows, so the end is reached from any starting
  // position.
  for (int i = 0; i < 100; ++i) page.ScrollDownButtonClicked();
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), page.scrollArea->highest()) << "stops at the first card";
  EXPECT_TRUE(world.Find("Canvas/MilestonePage/ScrollArea/Content/Card1")->activeSelf());
  EXPECT_FALSE(world.Find("Canvas/MilestonePage/ScrollArea/Content/Card20")->activeSelf()) << "out of view";
  for (int i = 0; i < 100; ++i) page.ScrollUpButtonClicked();
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), page.scrollArea->lowest()) << "stops at the last card";
  EXPECT_TRUE(world.Find("Canvas/MilestonePage/ScrollArea/Content/Card61")->activeSelf());
  // Goes through the button's own click, so the link from the button to the page's reset is tested
  // too.
  world.Find("Canvas/MilestonePage/ResetButton")->GetComponent<engine::Button>()->Click();
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), home);
}

// A finger dragged on the list moves it as far as it travels, within the
// list's ends; on the header drawn over the list, or with a popup over the
// page, it moves nothing.
TEST_F(MilestonePageSceneTest, AFingerDraggedOnTheListMovesItAndNothingAboveTheListLetsItThrough) {
  MilestonePage& page = ShowPage(60);
  Frames(40);
  // The day's first visit opens the wheel of the day over everything.
  GameObject* wheel = world.Find("Canvas/LuckyWheelPopup");
  ASSERT_TRUE(wheel);
  // Left open, it would take the scrolls meant for the list.
  wheel->SetActive(false);
  auto& input = world.System<engine::PointerInput>(engine::FramePhase::Input);
  const engine::Vec2 onList = engine::PointerInput::CanvasPointOf(*world.Find("Canvas/MilestonePage/ScrollArea"));
  const engine::Vec2 onHeader = engine::PointerInput::CanvasPointOf(*world.Find("Canvas/MilestonePage/Header"));
  const float home = page.scrollArea->verticalPosition();

  // The scroll is only handed in here; the frame that follows delivers it to whatever lies at that
  // point.
  input.Scroll(onList, 250);
  Frames(1);
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), home + 250);
  input.Scroll(onHeader, 250);
  Frames(1);
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), home + 250);
  // Far longer than the list, to show that a single large drag also stops at the end.
  input.Scroll(onList, -1e6f);
  Frames(1);
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), page.scrollArea->lowest());

  GameObject* shop = world.Find("Canvas/ShopAtHomePopup");
  ASSERT_TRUE(shop);
  shop->SetActive(true);
  // The list is at its lowest position, so the drag has to be upward: a downward one would change
  // nothing even if it got through the shop.
  input.Scroll(onList, 250);
  Frames(1);
  EXPECT_FLOAT_EQ(page.scrollArea->verticalPosition(), page.scrollArea->lowest()) << "the shop covers the page";
}

TEST_F(MilestonePageSceneTest, NewSceneCardsSpeakThePlayersLanguage) {
  // Set before ShowPage loads the scene, so the labels are made with French already chosen.
  world.Emplace<LanguageOverride>(LanguageOverride{*LanguageChoice::LangIndexFromCode("fr")});
  ShowPage(1);
  int backgrounds = 0;
  // Find also returns inactive objects, so cards out of view are checked as well.
  for (int k = 1; k <= 61; ++k) {
    const std::string card = "Canvas/MilestonePage/ScrollArea/Content/Card" + std::to_string(k) + "/Card/";
    const std::string first = world.Find(card + "Reached/Label")->GetComponent<engine::Text>()->text();
    const std::string second = world.Find(card + "Ahead/Label")->GetComponent<engine::Text>()->text();
    // Rewards are indexed by card number, starting at 1.
    const MilestoneReward& reward = db().milestoneRewards[static_cast<std::size_t>(k)];
    if (reward.type == MilestoneType::bg) {
      ++backgrounds;
      EXPECT_EQ(first, "Nouvelle scène") << "card " << k;
      EXPECT_EQ(second, "Nouvelle scène") << "card " << k;
    } else if (reward.type == MilestoneType::theme) {
      EXPECT_EQ(first, "Nouveau thème") << "card " << k;
    } else {
      // For the remaining reward types unlockingID is the amount shown: a value of 3 reads "x3".
      EXPECT_EQ(first, "x" + std::to_string(reward.unlockingID)) << "card " << k;
    }
  }
  EXPECT_EQ(backgrounds, 32) << "backgrounds 4 to 35";
}

}  // namespace
}  // namespace tritile
