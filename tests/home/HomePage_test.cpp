/*
 * Compares what the home page and its neighbours show with the values in the save. A test writes
 * the keys, loads the scene through Visit and reads texts, sprites and active objects by their
 * canvas paths. Rows of one test share a world, so each row overwrites the keys it depends on or
 * clears the save first, and sets homeScenePageID back where an earlier tap or visit could matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "HomeSceneFixture.h"

namespace tritile {
namespace {

class HomePageTest : public tests_home::HomeSceneFixture {
 protected:
  std::string TextAt(const std::string& path) { return Object(path).GetComponent<engine::Text>()->text(); }
};

// What the start button shows for the next level: the look's child, the
// button's picture and the level on the label.
TEST_F(HomePageTest, StartButtonShowsTheLookAndLevelOfTheNextLevel) {
  struct Case {
    int highest;
    const char* look;
    const char* sprite;
  };
  const Case cases[] = {
      {1, "Normal", "ui/buttonGreen"},    {20, "Normal", "ui/buttonGreen"}, {23, "Hard", "ui/buttonRed"},
      {59, "SuperHard", "ui/buttonPurple"}, {60, "Normal", "ui/buttonGreen"}, {80, "Normal", "ui/buttonGreen"},
      {85, "Hard", "ui/buttonRed"},       {214, "Hard", "ui/buttonRed"},    {215, "Normal", "ui/buttonGreen"},
      {219, "SuperHard", "ui/buttonPurple"},
  };
  for (const Case& c : cases) {
    save().SetInt(keys::HighestLevel, c.highest);
    Visit();
    // Looks at the three children in turn: the expected one must show and the other two must be
    // hidden.
    for (const char* look : {"Normal", "Hard", "SuperHard"}) {
      EXPECT_EQ(Shown(std::string("Canvas/StartButton/") + look), std::string(look) == c.look) << c.highest;
    }
    EXPECT_EQ(Object("Canvas/StartButton").GetComponent<engine::Image>()->sprite(), c.sprite) << c.highest;
    const std::string label = TextAt(std::string("Canvas/StartButton/") + c.look + "/Label");
    // Level 1 reads "Start" and a later level its number, so 23 gives "Lv. 23".
    EXPECT_EQ(label, c.highest > 1 ? "Lv. " + std::to_string(c.highest) : std::string("Start")) << c.highest;
  }
}

// Paw coins on every counter, the notice from three coins (the price of an
// item), and the stage's bought parts on the entry and on the stage's page.
TEST_F(HomePageTest, DressUpEntryShowsTheNoticeAndTheStagesProgress) {
  struct Case {
    const char* what;
    int paws;
    int stage;
    int parisBought;
    bool notice;
    const char* progress;
  };
  // A -1 leaves its key unwritten, so the first-start value applies. The notice turns on between 2
  // and 3 paw coins. The progress counts the current stage's parts: 21 parts bought in Paris still
  // read 0/19 in Hawaii.
  const Case cases[] = {
      {"fresh install", -1, -1, 0, false, "0/21"},
      {"three paw coins", 3, 1, 0, true, "0/21"},
      {"four Paris parts", 2, 1, 4, false, "4/21"},
      {"in Hawaii", 9, 2, 21, true, "0/19"},
      {"every stage done", 0, 3, 21, false, "0/20"},
  };
  for (const Case& c : cases) {
    save().DeleteAll();
    if (c.paws >= 0) save().SetInt(keys::PawCoinCount, c.paws);
    if (c.stage >= 0) save().SetInt(keys::MakeUpSceneID, c.stage);
    // Parts are numbered from 1 and a saved 1 marks one as bought; with parisBought at 0 the loop
    // writes nothing.
    for (int part = 1; part <= c.parisBought; ++part) save().SetInt(keys::DressUpPart(keys::DressUpPage::paris, part), 1);
    Visit();
    EXPECT_EQ(Shown("Canvas/HomePage/DressUpButton/Notice"), c.notice) << c.what;
    EXPECT_EQ(TextAt("Canvas/HomePage/DressUpButton/Bar/Progress"), c.progress) << c.what;
    // This bar follows the current stage although its path names Paris, so the Hawaii row expects
    // 0/19 here as well.
    EXPECT_EQ(TextAt("Canvas/MakeupPage/Paris/Bar/Progress"), c.progress) << c.what;
    EXPECT_EQ(TextAt("Canvas/MakeupPage/Paris/PawCoins/Count"), TextAt("Canvas/PawCoinCounter/Count")) << c.what;
    EXPECT_EQ(Shown("Canvas/HomePage/DressUpButton"), c.stage != 3) << c.what << ": the entry goes once all is done";
  }
}

TEST_F(HomePageTest, TheBalloonFloatsWhileTheChallengeRoadIsFresh) {
  struct Case {
    int highestEntered;
    int challengeLevel;
    bool shown;
  };
  // At entered level 10 the balloon is hidden; at 11 it shows for challenge level 5 and is gone at
  // 6.
  for (const Case& c : {Case{10, 1, false}, Case{11, 5, true}, Case{11, 6, false}}) {
    save().SetInt(keys::HighestEnteredLevel, c.highestEntered);
    save().SetInt(keys::ChallengeCurrentLevel, c.challengeLevel);
    run().homeScenePageID = 3;
    Visit();
    EXPECT_EQ(Shown("Canvas/HomePage/Balloon"), c.shown) << c.highestEntered << " " << c.challengeLevel;
  }
  // The last row left challenge level 6, which hides the balloon; level 2 brings it back for the
  // tap.
  save().SetInt(keys::ChallengeCurrentLevel, 2);
  Visit();
  Tap("Canvas/HomePage/Balloon");
  EXPECT_FALSE(Shown("Canvas/HomePage"));
  EXPECT_TRUE(Shown("Canvas/ChallengePage")) << "the balloon leads to the challenge page";
}

TEST_F(HomePageTest, TheGoldBrickSliderIsLockedBeforeItsTutorialLevel) {
  // A high CurrentLevel does not open the slider: with 500 saved here the lock still shows.
  save().SetInt(keys::CurrentLevel, 500);
  Visit();
  EXPECT_FALSE(Shown("Canvas/HomePage/GoldBrickSlider"));
  EXPECT_TRUE(Shown("Canvas/HomePage/GoldBrickSliderLock"));
}

TEST_F(HomePageTest, LaterPagesShowThePlayersProgress) {
  save().SetInt(keys::ChallengeCurrentLevel, 3);
  save().SetInt(keys::HighestEnteredLevel, 30);
  Visit();
  // The first visit runs the day's routine, which puts the challenge level back to 1. Writing 3
  // again before a second visit on the same day lets it stay.
  save().SetInt(keys::ChallengeCurrentLevel, 3);
  Visit();
  EXPECT_EQ(TextAt("Canvas/ChallengePage/Level"), "Lv. 3");
  // The first three backgrounds and themes are the player's from the start.
  EXPECT_EQ(TextAt("Canvas/AlbumPage/Backgrounds/Count"), "3/35");
  EXPECT_EQ(TextAt("Canvas/AlbumPage/Themes/Count"), "3/15");
}

}  // namespace
}  // namespace tritile
