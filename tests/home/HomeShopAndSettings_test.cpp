// The home page's shop and settings, in a real home scene: boosters bought
// at home know no cap of 99, the sound switches are saved, and the rating
// link leads to the store listing with the settings popup put away.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "levelend/StoreLinks.h"
#include "platform/headless/HeadlessServices.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/popups/PopupClips.h"
#include "presentation/tips/TipBanner.h"
#include "scenes/GameSetup.h"
#include "support/ErrorLineGuard.h"

namespace tritile {
namespace {

using Call = platform::RecordingAnalyticsBridge::Call;

// One step of the world at 60 frames a second; Seconds turns its argument into a number of these.
constexpr float kFrame = 1.0f / 60;
const std::string kShop = "Canvas/ShopAtHomePopup";
const std::string kSettings = "Canvas/HomeSettingsPopup";

// A fresh game for one test or one table row. The services are declared before the guard and the
// world because both are built from them, and members are destroyed in reverse order, so the world
// goes first. Keys are saved between the constructor, which sets the game up, and Load, which
// brings in the scene.
struct Home {
  platform::HeadlessServices services{3};
  ::tests::ErrorLineGuard errors{services.log};
  engine::World world{services.services()};

  Home() { SetUpGame(world); }
  void Load() {
    world.LoadScene("HomeScene");
    // Six frames, enough for the scene to start, yet less than the 0.4 s that the daily routine
    // waits.
    Seconds(0.1f);
  }
  SaveStore& save() { return *world.Get<SaveStore>(); }
  // The buttons sit on the home page, or on the canvas in a scene built
  // without that page.
  std::string OnHomePage(const std::string& name) const {
    const std::string onPage = "Canvas/HomePage/" + name;
    return world.Find(onPage) ? onPage : "Canvas/" + name;
  }
  void Seconds(float seconds) {
    // Adding 0.5 before the cut rounds to the nearest frame: 0.1 s is 6 frames even if the float
    // quotient falls just under 6. The world is stepped but the services' clock is not advanced.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.Step(kFrame);
  }
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* object = world.Find(path);
    // GoogleTest reports the exception as a failure of the running test, so callers can use the
    // reference without a check of their own.
    if (!object) throw std::runtime_error("no object at " + path);
    return *object;
  }
  bool Shown(const std::string& path) {
    const engine::GameObject* object = world.Find(path);
    // A missing object counts as not shown, as does one whose parent is inactive.
    return object && object->activeInHierarchy();
  }
  // A press the player could make: on a shown, interactable button.
  void Press(const std::string& path) {
    engine::GameObject& object = Object(path);
    ASSERT_TRUE(object.activeInHierarchy()) << path;
    // Calls the button directly instead of tapping a point on the canvas, so what is drawn over it
    // plays no part. A failed ASSERT leaves this helper, and the calling test goes on.
    ASSERT_TRUE(object.GetComponent<engine::Button>()->Click()) << path;
    world.Step(kFrame);
  }
  std::string TextOf(const std::string& path) { return Object(path).GetComponent<engine::Text>()->text(); }
  // Counts the sent events of one name and source. An event whose data has no g_get_source counts
  // for whatever source is asked, which is why g_coin_use is looked up with an empty one.
  int Sent(const std::string& event, const std::string& source) {
    int n = 0;
    for (const auto& record : services.analytics.records()) {
      if (record.call != Call::SendEvent || record.eventName != event) continue;
      const auto data = nlohmann::json::parse(record.jsonData);
      if (!data.contains("g_get_source") || data["g_get_source"] == source) ++n;
    }
    return n;
  }
};

TEST(HomeShop, BuysBoostersForACoinHundredEachWithNoCapOnTheStock) {
  struct Case {
    const char* what;
    int coins;
    int stock;
    int presses;
    int stockAfter;
    int coinsAfter;
    const char* tip;  // what the first press says; the banner shows one tip at a time
  };
  // A press costs 100 coins and adds one booster. In the last row 250 coins go to 150 and then 50,
  // the third press is refused, and the stock ends at 5 after two purchases. The tip still belongs
  // to the first press.
  const Case cases[] = {
      {"a stock of 99 becomes 100", 100, 99, 1, 100, 0, "Purchase successful!"},
      {"and goes on past it", 300, 150, 2, 152, 100, "Purchase successful!"},
      {"99 coins buy nothing", 99, 7, 1, 7, 99, "Not enough coins."},
      {"the balance stops the buying", 250, 3, 3, 5, 50, "Purchase successful!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each row, so the events and sounds counted below belong to this row.
    Home home;
    home.save().SetInt(keys::Coins, c.coins);
    home.save().SetInt(keys::HintCount, c.stock);
    home.Load();
    // Read after the load, so that the later comparison covers the purchases and nothing the
    // scene's start may have written.
    const int undo = home.save().GetInt(keys::UndoCount);
    home.Press(home.OnHomePage("ShopButton"));
    ASSERT_TRUE(home.Shown(kShop));
    EXPECT_EQ(home.TextOf(kShop + "/Panel/CoinsText"), std::to_string(c.coins)) << "read afresh on opening";
    EXPECT_EQ(home.TextOf(kShop + "/Panel/BuyHintButtonStock"), "x" + std::to_string(c.stock));
    for (int i = 0; i < c.presses; ++i) home.Press(kShop + "/Panel/BuyHintButton");

    EXPECT_EQ(home.save().GetInt(keys::HintCount), c.stockAfter);
    EXPECT_EQ(home.save().GetInt(keys::UndoCount), undo) << "only the booster bought";
    EXPECT_EQ(home.save().GetInt(keys::Coins), c.coinsAfter);
    EXPECT_EQ(home.TextOf(kShop + "/Panel/CoinsText"), std::to_string(c.coinsAfter));
    EXPECT_EQ(home.TextOf(kShop + "/Panel/BuyHintButtonStock"), "x" + std::to_string(c.stockAfter));
    EXPECT_EQ(home.TextOf("Canvas/CoinCounter/Count"), std::to_string(c.coinsAfter)) << "the home page's counter too";
    // Purchases that went through, not presses: 0 in the third row and 2 for the three presses of
    // the last. The events and the coin sound must match this number, so a refused press may add
    // none.
    const int bought = c.stockAfter - c.stock;
    EXPECT_EQ(home.Sent("g_item_get", "shopAtHome"), bought);
    EXPECT_EQ(home.Sent("g_coin_use", ""), bought);
    const auto& shots = home.services.effects.oneShots();
    EXPECT_EQ(std::count(shots.begin(), shots.end(), std::string(sounds::coin.path)), bought);
    // The banner says whether the purchase went through.
    const TipBanner* tips = home.Object("Canvas/TipBanner").GetComponent<TipBanner>();
    // Ends the test on a missing component, since the pointer is followed below.
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(home.Shown("Canvas/TipBanner"));
    EXPECT_EQ(tips->tipText->text(), c.tip);
  }
}

TEST(HomeShop, ClosesThroughItsClip) {
  Home home;
  home.Load();
  home.Press(home.OnHomePage("ShopButton"));
  home.Press(kShop + "/Panel/CloseButton");
  EXPECT_TRUE(home.Shown(kShop)) << "while the panel shrinks";
  // The extra 0.1 s lets the closing clip end and the popup be hidden, whatever the rounding to
  // whole frames.
  home.Seconds(PopupClips::kCloseSeconds + 0.1f);
  EXPECT_FALSE(home.Shown(kShop));
}

TEST(HomeSettings, TheSwitchesAreSavedAndReadAgainOnTheNextVisit) {
  Home home;
  home.Load();
  home.Press(home.OnHomePage("SettingsButton"));
  ASSERT_TRUE(home.Shown(kSettings));
  // Nothing was saved for the switches in this test, so both start as on.
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/MusicButton/On"));
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/SFXButton/On"));
  home.Press(kSettings + "/Panel/MusicButton");
  home.Press(kSettings + "/Panel/SFXButton");
  EXPECT_EQ(home.save().GetString(keys::Music), "off");
  EXPECT_EQ(home.save().GetString(keys::SFX), "off");
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/MusicButton/Off"));
  EXPECT_FALSE(home.Shown(kSettings + "/Panel/MusicButton/On"));
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/SFXButton/Off"));
  EXPECT_FALSE(home.Shown(kSettings + "/Panel/SFXButton/On"));

  // The next visit of the home scene shows the switches as saved.
  home.Load();
  // The popup is closed again after a load and has to be opened before its switches can be seen or
  // pressed.
  home.Press(home.OnHomePage("SettingsButton"));
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/MusicButton/Off"));
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/SFXButton/Off"));
  // Turns one switch back on; music must stay off, which shows that the two are saved apart.
  home.Press(kSettings + "/Panel/SFXButton");
  EXPECT_EQ(home.save().GetString(keys::SFX), "on");
  EXPECT_EQ(home.save().GetString(keys::Music), "off");
  EXPECT_TRUE(home.Shown(kSettings + "/Panel/SFXButton/On"));
}

TEST(HomeSettings, TheRatingLinkPutsThePopupAwayAndOpensTheStoreListing) {
  Home home;
  home.Load();
  home.Press(home.OnHomePage("SettingsButton"));
  EXPECT_FALSE(home.TextOf(kSettings + "/Panel/Version").empty());
  home.Press(kSettings + "/Panel/RateButton");
  // One frame after the press it is already gone, unlike the shop's close button, which plays its
  // clip first.
  EXPECT_FALSE(home.Shown(kSettings)) << "hidden before the store opens";
  ASSERT_EQ(home.services.uris.opened().size(), 1u);
  EXPECT_EQ(home.services.uris.opened()[0], StoreLinks::storeListing);

  // The rating link hid the popup, so it is opened again. The privacy and terms links leave it
  // open: Press requires a shown button, and the terms button is pressed without opening the popup
  // anew.
  home.Press(home.OnHomePage("SettingsButton"));
  home.Press(kSettings + "/Panel/PrivacyButton");
  home.Press(kSettings + "/Panel/TermsButton");
  // The store listing from before is still the first entry, so the two new links follow at 1 and
  // 2.
  ASSERT_EQ(home.services.uris.opened().size(), 3u);
  EXPECT_EQ(home.services.uris.opened()[1], StoreLinks::privacyPolicy);
  EXPECT_EQ(home.services.uris.opened()[2], StoreLinks::termsOfUse);
}

}  // namespace
}  // namespace tritile
