// The level's settings popup (the sound switches, the version and the
// links) and the rating popup that follows a win.
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "level/LevelDebugPanel.h"
#include "levelend/FeedbackMail.h"
#include "levelend/RatingPopup.h"
#include "levelend/SettingsMenu.h"
#include "levelend/StoreLinks.h"
#include "presentation/audio/SoundKeys.h"
#include "support/LevelScene.h"

namespace tritile::testing {
namespace {

// Presses the settings and rating popups in a loaded level and reads the outcome from the save,
// the opened addresses and the played sounds. The headless device supplies the model, system and
// language texts, which are set before the level loads. Links and mails are not followed: the
// headless services list them in the order they were opened, and the tests compare that list. A
// few tests call a handler or MyEscapeURL directly where no button is needed.
bool Shown(const LevelScene& play, const std::string& path) {
  const engine::GameObject* object = play.world.Find(path);
  return object && object->activeInHierarchy();
}

// Counts the button clip among all one-shot sounds since the record was last cleared, so a test
// has to clear it before its first press.
int Clicks(const LevelScene& play) {
  const auto& shots = play.services.effects.oneShots();
  return static_cast<int>(std::count(shots.begin(), shots.end(), sounds::button.path));
}

TEST(FeedbackMail, EscapesEveryTextSoNothingOutsideCanChangeTheUri) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Letters, digits and the marks - _ . ~ stay as they are, and other characters are escaped byte
  // by byte, so é becomes two codes in UTF-8. A percent sign is escaped too: %20 turns into %2520
  // and reads back as the same three characters.
  const Case cases[] = {{"a b", "a%20b"},          {"1+1", "1%2B1"},        {"x&body=y", "x%26body%3Dy"},
                        {"?subject=z", "%3Fsubject%3Dz"}, {"line\nnext", "line%0Anext"}, {"A-z_0.9~", "A-z_0.9~"},
                        {"é", "%C3%A9"},           {"%20", "%2520"}};
  for (const Case& c : cases) EXPECT_EQ(FeedbackMail::MyEscapeURL(c.text), c.escaped) << c.text;
}

TEST(FeedbackMail, TheMailCarriesTheDeviceTextsWithAPlusAsAPlus) {
  LevelScene play;
  // The plus, the ampersand and the question mark are chosen because each could be read as part of
  // the address if it went in unescaped.
  play.services.device.SetDeviceModel("Phone+ Pro & Co");
  play.services.device.SetOperatingSystem("Linux 6.1 ?x=1");
  play.LoadAndWait(3);
  play.TapButton("Canvas/TopBar/SettingsButton");
  play.TapButton("Canvas/SettingsPopup/Panel/FeedbackButton");
  ASSERT_EQ(play.services.uris.opened().size(), 1u);
  const std::string uri = play.services.uris.opened()[0];
  const std::string prefix = "mailto:" + std::string(StoreLinks::supportMail) + "?subject=Tritile&body=";
  ASSERT_EQ(uri.substr(0, prefix.size()), prefix);
  // Some mail programs read a bare plus as a space, so neither a plus nor a space may be left in
  // the address.
  EXPECT_EQ(uri.find('+'), std::string::npos) << uri;
  EXPECT_EQ(uri.find(' '), std::string::npos) << uri;
  // The search begins after the prefix, because the prefix has an ampersand of its own before the
  // body.
  EXPECT_EQ(uri.find('&', prefix.size()), std::string::npos) << "only the body's own separator";
  const std::string body = std::string("My suggestion/feedback is") + std::string(9, '\n') +
                           "Please do not delete the information below\n==========\nGame Version : " +
                           std::string(GlobalVariables::buildVersion) +
                           "\nDevice Model : Phone+ Pro & Co\nOS Version : Linux 6.1 ?x=1\nLang : English"
                           "\n==========\nPlease do not delete the information above\n";
  // The expected body is escaped as a whole, so its line breaks are covered as well as the device
  // texts. The next check names the escaped model literally, so it does not depend on the escaping
  // function.
  EXPECT_EQ(uri.substr(prefix.size()), FeedbackMail::MyEscapeURL(body));
  EXPECT_NE(uri.find("Phone%2B%20Pro%20%26%20Co"), std::string::npos) << uri;
}

TEST(SettingsMenu, TheLinksOpenTheirAddressesAndTheVersionShows) {
  LevelScene play;
  play.LoadAndWait(3);
  play.TapButton("Canvas/TopBar/SettingsButton");
  EXPECT_EQ(play.world.Find("Canvas/SettingsPopup/Panel/Version")->GetComponent<engine::Text>()->text(),
            GlobalVariables::buildVersion);
  for (const char* button : {"RateButton", "PrivacyButton", "TermsButton"}) {
    play.TapButton(std::string("Canvas/SettingsPopup/Panel/") + button);
  }
  // The list must match in order and length, so a button that opened two addresses or the wrong
  // one would fail.
  EXPECT_EQ(play.services.uris.opened(),
            (std::vector<std::string>{std::string(StoreLinks::storeListing), std::string(StoreLinks::privacyPolicy),
                                      std::string(StoreLinks::termsOfUse)}));
}

TEST(SettingsMenu, TheSoundSwitchClicksOnlyWhenTurnedOnAndTheMusicSwitchStopsAndStarts) {
  LevelScene play;
  play.LoadAndWait(3);
  play.TapButton("Canvas/TopBar/SettingsButton");
  // Opening the popup may have clicked already; clearing the record makes the counts below start
  // from zero.
  play.services.effects.ClearRecord();
  play.TapButton("Canvas/SettingsPopup/Panel/SFXButton");
  EXPECT_EQ(play.save().GetString(keys::SFX), "off");
  // The new setting must hold before the click would play: turning off is silent, and turning on
  // is heard at once.
  EXPECT_EQ(Clicks(play), 0) << "switched off: no click";
  EXPECT_TRUE(Shown(play, "Canvas/SettingsPopup/Panel/SFXButton/Off"));
  EXPECT_FALSE(Shown(play, "Canvas/SettingsPopup/Panel/SFXButton/On"));
  play.TapButton("Canvas/SettingsPopup/Panel/SFXButton");
  EXPECT_EQ(play.save().GetString(keys::SFX), "on");
  EXPECT_EQ(Clicks(play), 1) << "switched on: a click";

  play.TapButton("Canvas/SettingsPopup/Panel/MusicButton");
  EXPECT_EQ(play.save().GetString(keys::Music), "off");
  EXPECT_TRUE(Shown(play, "Canvas/SettingsPopup/Panel/MusicButton/Off"));
  play.TapButton("Canvas/SettingsPopup/Panel/MusicButton");
  EXPECT_EQ(play.save().GetString(keys::Music), "on");
  EXPECT_TRUE(Shown(play, "Canvas/SettingsPopup/Panel/MusicButton/On"));
}

TEST(RatingPopup, ShowsAfterTheWinsItsTwoRulesAllowAndNeverInTheHeldBackLanguages) {
  struct Case {
    const char* language;
    int level, highest, winStars;
    const char* firstShowed;
    const char* rated;
    bool shown;
  };
  // The first showing comes at level 8 and not at 7. After it, a highest level of 31 allows the
  // popup and 30 does not, and a player who has rated is not asked again. A win that fills the
  // chest holds it back: 17 + 3 reaches 20, while 16 + 3 = 19 still lets it show.
  const Case cases[] = {
      {"English", 8, 8, 0, "no", "no", true},     {"English", 7, 7, 0, "no", "no", false},
      {"English", 8, 8, 17, "no", "no", false},   {"English", 20, 31, 16, "yes", "no", true},
      {"English", 20, 30, 0, "yes", "no", false}, {"English", 40, 40, 0, "yes", "yes", false},
      {"French", 8, 8, 0, "no", "no", false},     {"Japanese", 40, 40, 0, "yes", "no", false},
      {"Vietnamese", 8, 8, 0, "no", "no", false}, {"Korean", 8, 8, 0, "no", "no", false},
      {"SerboCroatian", 8, 8, 0, "no", "no", false}, {"Dutch", 8, 8, 0, "no", "no", false},
      {"German", 8, 8, 0, "no", "no", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " level " + std::to_string(c.level));
    LevelScene play;
    play.services.device.SetSystemLanguage(c.language);
    play.LoadAndWait(c.level, [&](SaveStore& s) {
      s.SetInt(keys::HighestLevel, c.highest);
      // The slider has already taken this win's stars when the popup asks.
      s.SetInt(keys::GameWinStars, c.winStars);
      // Three stars are stored already, so this win has no new star to animate.
      s.SetInt(keys::LevelStars(c.level), 3);
      s.SetString(keys::FirstRatingPopupShowed, c.firstShowed);
      s.SetString(keys::UserRated, c.rated);
    });
    play.debugPanel().WinButtonClicked();
    // One frame is enough for the popup to appear, so the cases that expect none are judged at the
    // same moment.
    play.Step();
    EXPECT_EQ(Shown(play, "Canvas/RatingPopup"), c.shown);
  }
}

TEST(RatingPopup, TheConfirmNeedsAStarAndOnlyFiveStarsLeadToTheStore) {
  struct Case {
    std::vector<int> stars;
    bool toStore;
  };
  // The last star pressed is the rating: 3 then 5 leads to the store, while 5 then 1 counts as one
  // star and opens a mail.
  for (const Case& c : {Case{{3, 5}, true}, Case{{4}, false}, Case{{5, 1}, false}}) {
    LevelScene play;
    play.LoadAndWait(8);
    auto& rating = *play.world.Find("Canvas/RatingPopup")->GetComponent<RatingPopup>();
    play.world.Find("Canvas/RatingPopup")->SetActive(true);
    play.Step();
    // The handler is called with no star chosen; the popup has to stay open and the rating must
    // not be saved.
    rating.RatingPopupYesButtonClicked();
    EXPECT_TRUE(Shown(play, "Canvas/RatingPopup")) << "no star yet: nothing happens";
    EXPECT_EQ(play.save().GetString(keys::UserRated), "no");
    for (int star : c.stars) play.TapButton("Canvas/RatingPopup/Panel/StarButton" + std::to_string(star));
    for (int i = 1; i <= 5; ++i) {
      // Every star up to the chosen one is lit. After 5 and then 1, the stars 2 to 5 have to go
      // dark again.
      EXPECT_EQ(Shown(play, "Canvas/RatingPopup/Panel/StarButton" + std::to_string(i) + "/Lit"), i <= c.stars.back());
    }
    play.TapButton("Canvas/RatingPopup/Panel/YesButton");
    EXPECT_FALSE(Shown(play, "Canvas/RatingPopup"));
    EXPECT_EQ(play.save().GetString(keys::UserRated), "yes");
    // One confirm opens exactly one address, either the mail or the store page, and the player
    // counts as having rated in both cases.
    ASSERT_EQ(play.services.uris.opened().size(), 1u);
    EXPECT_EQ(play.services.uris.opened()[0].starts_with("mailto:"), !c.toStore);
    EXPECT_EQ(play.services.uris.opened()[0] == StoreLinks::storeListing, c.toStore);
  }
}

}  // namespace
}  // namespace tritile::testing
