// The daily gift calendar in the home scene, played through the driver as
// a player meets it: the entrance and its badge, the page's days, the gift
// popup and its two claims, the one by button and the one by video.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/driver/DriverSession.h"
#include "dailyreward/DailyReward.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Json = nlohmann::json;

constexpr const char* kPage = "Canvas/DailyRewardPage";
constexpr const char* kGift = "Canvas/DailyRewardGiftPopup";
constexpr const char* kCollect = "Canvas/DailyRewardPage/Panel/CollectButton";
constexpr const char* kClaim = "Canvas/DailyRewardGiftPopup/Panel/ClaimButton";
constexpr const char* kClaimTriple = "Canvas/DailyRewardGiftPopup/Panel/ClaimTripleButton";
constexpr int kCoinsBefore = 100;
constexpr int kBoostersBefore = 5;

class DailyRewardAtHome : public ::testing::Test {
 protected:
  Json Run(const std::string& command) { return Json::parse(session.Execute(command)); }
  Json Get(const std::string& path, const std::string& field) { return Run("get " + path + " " + field)["value"]; }
  bool Shown(const std::string& path) { return Get(path, "GameObject.activeInHierarchy") == true; }
  int Stored(const std::string& key) { return Run("store get " + key)["value"].get<int>(); }
  std::string Entrance() {
    const Json paths = Run("find DailyRewardButton")["paths"];
    return paths.empty() ? std::string() : paths[0].get<std::string>();
  }

  // The home scene with the calendar at `highest` days reached and
  // `claimed` collected, and a known purse.
  void VisitHome(int highest, int claimed) {
    Run("scene load HomeScene");
    Run("store set DailyRewardHighestDays int " + std::to_string(highest));
    Run("store set DailyRewardClaimedDays int " + std::to_string(claimed));
    Run("store set Coins int " + std::to_string(kCoinsBefore));
    for (const char* key : {"UndoCount", "HintCount", "ShuffleCount"}) {
      Run(std::string("store set ") + key + " int " + std::to_string(kBoostersBefore));
    }
    Run("scene load HomeScene");
    // The video of the x3 claim has loaded by now.
    Run("advance 1.5");
  }
  void OpenPage() {
    ASSERT_EQ(Run("tap " + Entrance())["outcome"], "delivered");
    Run("advance 0.5");
    ASSERT_TRUE(Shown(kPage));
  }
  void OpenGift() {
    OpenPage();
    ASSERT_EQ(Run(std::string("tap ") + kCollect)["outcome"], "delivered");
    Run("advance 0.5");
    ASSERT_TRUE(Shown(kGift));
  }
  // The booster kind the gift popup shows, "" when it shows none.
  std::string BoosterOnShow() {
    for (const char* kind : {"Undo", "Hint", "Shuffle"}) {
      if (Shown(std::string(kGift) + "/Panel/Boosters/" + kind)) return kind;
    }
    return "";
  }
  // Days 1 to 10 as the page draws them: C collected, T today, L locked,
  // - no mark; '?' for a day showing more than one mark.
  std::string PageMarks() {
    std::string marks;
    for (int day = 1; day <= 10; ++day) {
      const std::string item = std::string(kPage) + "/Panel/Day" + std::to_string(day);
      const bool done = Shown(item + "/Collected");
      const bool today = Shown(item + "/Today");
      const bool locked = Shown(item + "/Lock");
      marks += done + today + locked > 1 ? '?' : done ? 'C' : today ? 'T' : locked ? 'L' : '-';
    }
    return marks;
  }

  DriverSession session{DriverSession::Options{}};
  ::tests::ErrorLineGuard errors{session.headless().log};
};

TEST_F(DailyRewardAtHome, TheEntranceShowsTheDayReachedAndABadgeWithTheDaysToCollect) {
  struct Case {
    int highest;
    int claimed;
    const char* day;
    int badge;  // 0: hidden
  };
  for (const Case c : {Case{1, 0, "Day 1", 1}, Case{3, 1, "Day 3", 2}, Case{5, 5, "Day 5", 0},
                       Case{10, 10, "Day 10", 0}, Case{10, 0, "Day 10", 10},
                       // A save edited by hand reads within the calendar.
                       Case{14, -2, "Day 10", 10}, Case{2, 7, "Day 2", 0}}) {
    SCOPED_TRACE(std::to_string(c.highest) + "/" + std::to_string(c.claimed));
    VisitHome(c.highest, c.claimed);
    const std::string entrance = Entrance();
    ASSERT_FALSE(entrance.empty());
    EXPECT_EQ(Get(entrance + "/Day", "Text.text"), c.day);
    EXPECT_EQ(Shown(entrance + "/Badge"), c.badge > 0);
    if (c.badge > 0) {
      EXPECT_EQ(Get(entrance + "/Badge/Text", "Text.text"), std::to_string(c.badge));
    }
  }
}

TEST_F(DailyRewardAtHome, EachDayOfTheCalendarPaysItsGiftOnceOverOrThreeTimesForTheVideo) {
  // The gift of the day after c collected days: coins, boosters and their
  // kind ("" none, "?" drawn at random).
  struct Gift {
    int coins;
    int boosters;
    const char* kind;
  };
  const Gift table[10] = {{30, 0, ""},      {50, 0, ""},     {0, 1, "Hint"},  {0, 1, "Shuffle"}, {100, 1, "?"},
                          {0, 2, "?"},      {0, 3, "?"},     {300, 0, ""},    {200, 2, "?"},     {500, 2, "?"}};
  for (int claimed = 0; claimed < 10; ++claimed) {
    for (const int times : {1, 3}) {
      SCOPED_TRACE("day " + std::to_string(claimed + 1) + " x" + std::to_string(times));
      const Gift gift = table[claimed];
      VisitHome(claimed + 1, claimed);
      OpenGift();
      std::string page(10, 'L');
      page.replace(0, static_cast<std::size_t>(claimed), static_cast<std::size_t>(claimed), 'C');
      page[static_cast<std::size_t>(claimed)] = 'T';

      EXPECT_EQ(Shown(std::string(kGift) + "/Panel/Coins"), gift.coins > 0);
      if (gift.coins > 0) {
        EXPECT_EQ(Get(std::string(kGift) + "/Panel/Coins/Amount", "Text.text"), "x" + std::to_string(gift.coins));
      }
      EXPECT_EQ(Shown(std::string(kGift) + "/Panel/Boosters"), gift.boosters > 0);
      const std::string kind = BoosterOnShow();
      if (gift.boosters > 0) {
        ASSERT_FALSE(kind.empty()) << "one booster picture shows";
        if (std::string(gift.kind) != "?") {
          EXPECT_EQ(kind, gift.kind);
        }
        EXPECT_EQ(Get(std::string(kGift) + "/Panel/Boosters/Amount", "Text.text"),
                  "x" + std::to_string(gift.boosters));
      }

      if (times == 1) {
        ASSERT_EQ(Run(std::string("tap ") + kClaim)["outcome"], "delivered");
      } else {
        ASSERT_EQ(Run(std::string("tap ") + kClaimTriple)["outcome"], "delivered");
        ASSERT_EQ(Run("ads")["showing"], "rewarded");
        EXPECT_EQ(Stored("DailyRewardClaimedDays"), claimed) << "nothing before the video has run";
        Run("ads finish");
        Run("frames 1");
      }
      Run("advance 1");
      EXPECT_FALSE(Shown(kGift));
      EXPECT_EQ(Stored("DailyRewardClaimedDays"), claimed + 1);
      EXPECT_EQ(Stored("DailyRewardHighestDays"), claimed + 1);
      EXPECT_EQ(Stored("Coins"), kCoinsBefore + times * gift.coins);
      EXPECT_EQ(Get("Canvas/CoinCounter/Count", "Text.text"), std::to_string(kCoinsBefore + times * gift.coins))
          << "the counter shows the new balance";
      for (const char* each : {"Undo", "Hint", "Shuffle"}) {
        const int gained = each == kind ? times * gift.boosters : 0;
        EXPECT_EQ(Stored(std::string(each) + "Count"), kBoostersBefore + gained) << each;
      }
      // The page now shows the day collected and nothing more to take.
      page[static_cast<std::size_t>(claimed)] = 'C';
      EXPECT_EQ(PageMarks(), page);
      EXPECT_FALSE(Shown(kCollect));
      EXPECT_TRUE(Shown(std::string(kPage) + "/Panel/SeeYouTomorrow"));
      EXPECT_FALSE(Shown(Entrance() + "/Badge"));
    }
  }
}

TEST_F(DailyRewardAtHome, ThePageMarksEveryDayAndOffersTheGiftOnlyWhileOneWaits) {
  struct Case {
    int highest;
    int claimed;
    const char* marks;
    bool collect;
  };
  for (const Case c : {Case{1, 0, "TLLLLLLLLL", true}, Case{1, 1, "CLLLLLLLLL", false},
                       Case{4, 1, "CT--LLLLLL", true}, Case{10, 9, "CCCCCCCCCT", true},
                       Case{10, 10, "CCCCCCCCCC", false}}) {
    SCOPED_TRACE(c.marks);
    VisitHome(c.highest, c.claimed);
    OpenPage();
    EXPECT_EQ(PageMarks(), c.marks);
    EXPECT_EQ(Shown(kCollect), c.collect);
    EXPECT_EQ(Shown(std::string(kPage) + "/Panel/SeeYouTomorrow"), !c.collect);
    EXPECT_EQ(Get(std::string(kPage) + "/Panel/Day7/Caption/Text", "Text.text"), "Day 7");
    // Its close button takes the page away; the home flow presses it.
    EXPECT_EQ(Get(std::string(kPage) + "/Panel/CloseButton", "GameObject.tag"), "HomeFlowButton");
    ASSERT_EQ(Run(std::string("tap ") + kPage + "/Panel/CloseButton")["outcome"], "delivered");
    Run("advance 1");
    EXPECT_FALSE(Shown(kPage));
  }
}

// A gift is paid once however the taps and the video come.
TEST_F(DailyRewardAtHome, AGiftIsPaidOnce) {
  struct Case {
    const char* what;
    const char* steps;  // t: tap claim, p: press claim at once, x: tap x3, f: the video runs out, w: wait 2 s
    int coins;
  };
  for (const Case c : {Case{"a double tap on claim", "tt", 30}, Case{"claim, then claim again later", "twp", 30},
                       Case{"the video's reward after a plain claim", "xpf", 30},
                       Case{"claim after the video paid", "xfwp", 90}}) {
    SCOPED_TRACE(c.what);
    VisitHome(1, 0);
    OpenGift();
    for (const char* step = c.steps; *step; ++step) {
      switch (*step) {
        case 't': Run(std::string("tap ") + kClaim); break;
        case 'p': Run(std::string("press ") + kClaim); break;
        case 'x': ASSERT_EQ(Run(std::string("tap ") + kClaimTriple)["outcome"], "delivered"); break;
        case 'f': Run("ads finish"); Run("frames 1"); break;
        case 'w': Run("advance 2"); break;
      }
    }
    Run("advance 1");
    EXPECT_EQ(Stored("Coins"), kCoinsBefore + c.coins);
    EXPECT_EQ(Stored("DailyRewardClaimedDays"), 1);
    EXPECT_EQ(Get("Canvas/HomeController", "DailyReward.paid"), 1);
  }
}

TEST_F(DailyRewardAtHome, TheTripleClaimWaitsForTheVideosReward) {
  VisitHome(1, 0);
  OpenGift();
  // The home flow takes the gift with the plain claim, never the video.
  EXPECT_EQ(Get(kClaim, "GameObject.tag"), "HomeFlowButton");
  EXPECT_EQ(Get(kClaimTriple, "GameObject.tag"), "Untagged");
  // A video closed early pays nothing and leaves the gift to take.
  ASSERT_EQ(Run(std::string("tap ") + kClaimTriple)["outcome"], "delivered");
  Run("ads close");
  Run("advance 1");
  EXPECT_EQ(Stored("Coins"), kCoinsBefore);
  EXPECT_EQ(Stored("DailyRewardClaimedDays"), 0);
  EXPECT_TRUE(Shown(kGift));
  // The button waits ten seconds before it asks for another video.
  EXPECT_EQ(Get(kClaimTriple, "Button.interactable"), false);
  Run("advance 9.5");
  EXPECT_EQ(Get(kClaimTriple, "Button.interactable"), true);
  // Without a network no video comes and nothing is paid.
  Run("ads network off");
  ASSERT_EQ(Run(std::string("tap ") + kClaimTriple)["outcome"], "delivered");
  Run("advance 1");
  EXPECT_EQ(Run("ads")["showing"], nullptr);
  EXPECT_EQ(Stored("DailyRewardClaimedDays"), 0);
  // With it, the video that runs out pays three times the gift.
  Run("ads network on");
  Run("advance 10");
  ASSERT_EQ(Run(std::string("tap ") + kClaimTriple)["outcome"], "delivered");
  Run("ads finish");
  Run("frames 1");
  Run("advance 1");
  EXPECT_EQ(Stored("Coins"), kCoinsBefore + 90);
  EXPECT_EQ(Stored("DailyRewardClaimedDays"), 1);
  EXPECT_FALSE(Shown(kGift));
}

TEST_F(DailyRewardAtHome, TheAutomaticOpeningShowsThePageOnceAndTheSceneStartClearsItsFlag) {
  VisitHome(2, 1);
  auto* daily = session.world().Find("Canvas/HomeController")->GetComponent<DailyReward>();
  ASSERT_NE(daily, nullptr);
  EXPECT_FALSE(daily->autoOpenDailyRewardFlag);
  daily->autoOpenDailyRewardFlag = true;
  Run("scene load HomeScene");
  daily = session.world().Find("Canvas/HomeController")->GetComponent<DailyReward>();
  EXPECT_FALSE(daily->autoOpenDailyRewardFlag) << "a new visit starts without a pending opening";
  EXPECT_FALSE(Shown(kPage));
  daily->OpenDailyRewardPopup();
  daily->OpenDailyRewardPopup();
  Run("advance 0.5");
  EXPECT_TRUE(Shown(kPage));
  EXPECT_EQ(PageMarks(), "CTLLLLLLLL");
  EXPECT_TRUE(Shown(kCollect));
}

}  // namespace
}  // namespace tritile
