/*
 * Drives the tab bar of the home scene by taps and checks which page shows afterwards. A test
 * fills the save and HomeRun, calls Visit to load the scene with that state, and taps objects by
 * path; the result is judged by what is active on the canvas and by homeScenePageID. HomeRun
 * outlives a scene load, so a page chosen in one visit is where the next one opens, unless a test
 * sets the id back to 3, the home page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "HomeSceneFixture.h"
#include "home/HomeNavigater.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {
namespace {

// The two dress-up stages and the coming-soon page are listed apart, since the make-up tab opens a
// different one for each of the stages 1, 2 and 3.
const std::vector<std::string> kPages = {"Canvas/HomePage",       "Canvas/MakeupPage/Paris", "Canvas/MakeupPage/Hawaii",
                                         "Canvas/ComingSoonPage", "Canvas/ChallengePage",    "Canvas/AlbumPage"};

class HomeNavigaterTest : public tests_home::HomeSceneFixture {
 protected:
  // The one page of kPages that shows, or "" when none or several do.
  std::string ShownPage() {
    std::string shown;
    for (const std::string& page : kPages) {
      if (!Shown(page)) continue;
      // A second active page empties the result, so comparing it with one path also proves that
      // the other pages are hidden.
      if (!shown.empty()) return "";
      shown = page;
    }
    return shown;
  }
  // Level 30 lies well past the gate, which a test below finds between 10 and 11.
  void UnlockChallenge() { save().SetInt(keys::HighestEnteredLevel, 30); }
};

TEST_F(HomeNavigaterTest, EachTabShowsItsPageAndHidesTheOthers) {
  struct Case {
    const char* tab;
    int makeUpSceneID;
    const char* page;
    int pageID;
  };
  const Case cases[] = {
      {"MakeupTab", 1, "Canvas/MakeupPage/Paris", 1},
      {"MakeupTab", 2, "Canvas/MakeupPage/Hawaii", 1},
      {"MakeupTab", 3, "Canvas/ComingSoonPage", 1},
      {"ChallengeTab", 1, "Canvas/ChallengePage", 2},
      {"AlbumTab", 1, "Canvas/AlbumPage", 5},
      {"HomeTab", 1, "Canvas/HomePage", 3},
  };
  for (const Case& c : cases) {
    save().DeleteAll();
    // Has to follow DeleteAll, which would remove the entered level again.
    UnlockChallenge();
    save().SetInt(keys::MakeUpSceneID, c.makeUpSceneID);
    // DeleteAll clears the save, but this id sits in HomeRun and, from the second row on, still
    // holds the page of the row before.
    run().homeScenePageID = 3;
    Visit();
    // Start from another page, so that the home tab has something to hide.
    Tap("Canvas/Navigator/AlbumTab");
    Tap(std::string("Canvas/Navigator/") + c.tab);
    EXPECT_EQ(ShownPage(), c.page) << c.tab << " at stage " << c.makeUpSceneID;
    EXPECT_EQ(Shown("Canvas/StartButton"), c.pageID == 3) << c.tab;
    EXPECT_EQ(run().homeScenePageID, c.pageID) << c.tab;
    EXPECT_TRUE(Shown("Canvas/CoinCounter") && Shown("Canvas/PawCoinCounter")) << c.tab;
  }
}

TEST_F(HomeNavigaterTest, TheOpenTabIsTheOneRaised) {
  UnlockChallenge();
  Visit();
  Tap("Canvas/Navigator/AlbumTab");
  Frames(20);
  for (const char* tab : {"MakeupTab", "ChallengeTab", "HomeTab", "MilestoneTab", "AlbumTab"}) {
    auto* animator = Object(std::string("Canvas/Navigator/") + tab).GetComponent<engine::Animator>();
    // The comparison runs over the five tabs, so a second raised tab fails as surely as an album
    // tab that stays down.
    EXPECT_EQ(animator->GetBool("IsClicked"), std::string(tab) == "AlbumTab") << tab;
  }
}

TEST_F(HomeNavigaterTest, TheChallengeTabOpensAfterLevelTenEvenWithoutTheSpotlight) {
  struct Case {
    int highestEntered;
    const char* unlocked;
    bool opens;
  };
  // Either condition is enough: level 11 opens the tab without the flag, and the flag opens it at
  // level 3. Level 10 without the flag stays locked.
  const Case cases[] = {{10, "no", false}, {11, "no", true}, {3, "yes", true}};
  for (const Case& c : cases) {
    save().DeleteAll();
    save().SetInt(keys::HighestEnteredLevel, c.highestEntered);
    save().SetString(keys::ChallengeUnlocked, c.unlocked);
    run().homeScenePageID = 3;
    Visit();
    EXPECT_EQ(Shown("Canvas/Navigator/ChallengeTab/Locked"), !c.opens) << c.highestEntered;
    Tap("Canvas/Navigator/ChallengeTab");
    EXPECT_EQ(ShownPage(), c.opens ? "Canvas/ChallengePage" : "Canvas/HomePage") << c.highestEntered;
    EXPECT_EQ(Shown("Canvas/TipBanner"), !c.opens) << c.highestEntered;
    if (!c.opens) {
      EXPECT_EQ(Object("Canvas/TipBanner/TipText").GetComponent<engine::Text>()->text(), "Unlock CHALLENGE after Lv.10");
      // A refused tap is not remembered: the next start opens the home page.
      EXPECT_EQ(run().homeScenePageID, 3);
    }
  }
}

TEST_F(HomeNavigaterTest, TheChosenPageSurvivesAReload) {
  UnlockChallenge();
  Visit();
  Tap("Canvas/Navigator/ChallengeTab");
  // Loads the scene again in the same world, so the page id in HomeRun carries over.
  Visit();
  EXPECT_EQ(ShownPage(), "Canvas/ChallengePage");
}

TEST_F(HomeNavigaterTest, PageSixOpensThePhotoWallNoticeOverTheHomePage) {
  run().homeScenePageID = 6;
  Visit();
  EXPECT_EQ(Object("Canvas/HomeController").GetComponent<HomeNavigater>()->openPage(), 0)
      << "the bar opens no page for 6";
  EXPECT_EQ(ShownPage(), "Canvas/HomePage");
  EXPECT_TRUE(Shown("Canvas/PhotoWallNoticePopup"));
}

TEST_F(HomeNavigaterTest, TheBackToLevelBarTakesThePlaceOfTheTabsAndReturnsToTheLevel) {
  save().SetInt(keys::HighestLevel, 17);
  // Page 5 is the album. Both HomeRun values are set before the visit, so the scene comes up with
  // the bar already in place.
  run().homeScenePageID = 5;
  run().showBackToGameBtn = true;
  Visit();
  EXPECT_EQ(ShownPage(), "Canvas/AlbumPage");
  EXPECT_FALSE(Shown("Canvas/Navigator"));
  // Ends the test when the bar is missing, as the tap below needs it on the canvas.
  ASSERT_TRUE(Shown("Canvas/BackToGameBar"));
  Tap("Canvas/BackToGameBar/BackButton");
  EXPECT_EQ(world.activeSceneName(), "GameScene");
  EXPECT_FALSE(run().showBackToGameBtn);
  EXPECT_EQ(save().GetInt(keys::CurrentLevel), 17);
}

TEST_F(HomeNavigaterTest, TheAlbumTabMarksNewPictures) {
  struct Case {
    int themeID;
    int bgID;
    bool marked;
  };
  // Each row writes both keys, so nothing is left from the row before. A non-zero id in either key
  // is enough for the mark.
  for (const Case& c : {Case{0, 0, false}, Case{2, 0, true}, Case{0, 7, true}}) {
    save().SetInt(keys::AlbumNewTagThemeID, c.themeID);
    save().SetInt(keys::AlbumNewTagBgID, c.bgID);
    Visit();
    EXPECT_EQ(Shown("Canvas/Navigator/AlbumTab/NewMark"), c.marked) << c.themeID << " " << c.bgID;
  }
}

}  // namespace
}  // namespace tritile
