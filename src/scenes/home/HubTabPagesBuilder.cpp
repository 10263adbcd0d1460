/*
 * Builds the pages behind the dress-up, challenge and album tabs and hands their changing parts to
 * the components that drive them. Page makes a hidden panel; Header, Coming, CountRow and
 * StagePage fill it with texts and pictures that are tied to label keys where they need
 * translating. BuildHubTabPages puts these together, then gives the counters to HomeManager and
 * the pages to HomeNavigater. Both components are looked up on the controller at the start, so
 * they have to be added before this runs; if one is missing, the pages are still built but not
 * connected to it.
 */
#include "scenes/home/HubTabPagesBuilder.h"

#include <string>

#include "engine/World.h"
#include "home/HomeManager.h"
#include "home/HomeNavigater.h"
#include "presentation/localization/LabelKeys.h"
#include "presentation/tips/TipBanner.h"

namespace tritile {
namespace {

using engine::Vec2;

// Every page is a cream panel between the counters and the tab bar.
constexpr Vec2 kPanelAt{0, 20};
// Texts and pictures are placed from the panel's own centre, so y runs from -730 to 730 inside it.
// The header covers 540 to 660, the subtitle 450 to 530 and the picture 0 to 380.
constexpr Vec2 kPanelSize{960, 1460};
constexpr Vec2 kHeaderAt{0, 600};
constexpr Vec2 kHeaderSize{860, 120};
constexpr float kHeaderFont = 78;
constexpr Vec2 kSubtitleAt{0, 490};
constexpr Vec2 kSubtitleSize{860, 80};
constexpr float kSubtitleFont = 48;
constexpr Vec2 kPictureAt{0, 190};
constexpr Vec2 kPictureSize{380, 380};
// The line that says what is still to come, at the foot of the page.
constexpr Vec2 kComingAt{0, -520};
constexpr Vec2 kComingSize{880, 200};
constexpr float kComingFont = 40;
constexpr float kBodyFont = 44;

// The page starts inactive, and its contents are added afterwards by the caller. Whatever opens a
// tab has to switch the page on.
engine::GameObject& Page(SceneKit& kit, engine::GameObject& parent, const std::string& name) {
  engine::GameObject& page = kit.Object(name, parent, kPanelAt, kPanelSize);
  kit.Image("Panel", page, "ui/panel", {0, 0}, kPanelSize, true);
  page.SetActive(false);
  return page;
}

// The English text is what the label is created with; the key ties it to the translations. The
// text is returned so that the caller can colour it.
engine::Text& Header(SceneKit& kit, engine::GameObject& page, StringKey key, const char* english) {
  return kit.Localize(kit.Text("Header", page, english, kHeaderAt, kHeaderSize, kHeaderFont), key);
}

void Coming(SceneKit& kit, engine::GameObject& page, StringKey key, const char* english) {
  kit.Localize(kit.Text("Coming", page, english, kComingAt, kComingSize, kComingFont), key)
      .SetColor(SceneKit::kPanelInk);
}

// A row of a picture, a label and a count, as on the album page.
engine::Text& CountRow(SceneKit& kit, engine::GameObject& page, const std::string& name, const std::string& icon,
                       StringKey label, const char* english, float y) {
  // Icon, label and count are children of the row and placed from its centre, so moving a row
  // takes only another y. Only the count is returned, since it is the one part that changes later.
  engine::GameObject& row = kit.Object(name, page, {0, y}, {760, 130});
  kit.Image("Icon", row, icon, {-300, 0}, {120, 120}).SetPreserveAspect(true);
  kit.Localize(kit.Text("Label", row, english, {10, 0}, {440, 110}, kBodyFont, engine::TextAlignment::MiddleLeft),
               label)
      .SetColor(SceneKit::kPanelInk);
  engine::Text& count = kit.Text("Count", row, "0", {310, 0}, {180, 110}, 56);
  count.SetColor(SceneKit::kPanelInk);
  return count;
}

// A dress-up stage: the trip, the done / total bar of its parts, and the
// paw coins that pay for them.
engine::GameObject& StagePage(SceneKit& kit, engine::GameObject& parent, const std::string& name, StringKey city,
                              const char* cityEnglish, HomeManager* home) {
  // The stages share one layout and differ only in object name and city. The home controller may
  // be null; the page then keeps its starting texts and an empty bar.
  engine::GameObject& page = Page(kit, parent, name);
  Header(kit, page, LabelKeys::dressUp, "Dress Up").SetColor(SceneKit::kPanelInk);
  kit.Localize(kit.Text("City", page, cityEnglish, kSubtitleAt, kSubtitleSize, kSubtitleFont), city)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("Picture", page, "nav/makeup", kPictureAt, kPictureSize).SetPreserveAspect(true);
  kit.Localize(kit.Text("Help", page, "Help Ivy dress up for her trip!", {0, -40}, {860, 90}, kBodyFont), LabelKeys::dressUpHelp)
      .SetColor(SceneKit::kPanelInk);
  engine::GameObject& bar = kit.Image("Bar", page, "ui/barBack", {0, -150}, {640, 64}).gameObject();
  // The fill has the full size of the bar and is cut by its fill amount: 0.25, for 5 parts of 20,
  // would show 160 of the 640 units. It starts at 0 to agree with the "0/20" text.
  engine::Image& fill = kit.Image("Fill", bar, "ui/barFill", {0, 0}, {640, 64});
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  engine::Text& progress = kit.Text("Progress", bar, "0/20", {0, 0}, {640, 60}, 40);
  // Label and paw icon share one parent, so the price line can be moved or hidden as a whole.
  engine::GameObject& price = kit.Object("Price", page, {0, -290}, {760, 100});
  kit.Localize(kit.Text("Label", price, "It costs 3", {-120, 0}, {420, 90}, kBodyFont, engine::TextAlignment::MiddleRight),
               LabelKeys::itCosts)
      .SetColor(SceneKit::kPanelInk);
  kit.Image("PawIcon", price, "ui/pawCoin", {150, 0}, {80, 80});
  engine::GameObject& wallet = kit.Object("PawCoins", page, {0, -390}, {300, 90});
  kit.Plate("Plate", wallet, {0, 0}, {300, 90});
  kit.Image("Icon", wallet, "ui/pawCoin", {-100, 0}, {72, 72});
  engine::Text& paws = kit.Text("Count", wallet, "0", {40, 0}, {180, 80}, 48, engine::TextAlignment::MiddleLeft);
  Coming(kit, page, LabelKeys::outfitsComing, "New outfits arrive in a later update. Keep collecting paw coins!");
  if (home) {
    // Each call adds one entry to each of the three lists, so a stage's bar, text and paw count go
    // in together. The order of the StagePage calls decides the order in the lists.
    home->dressUpProgressBars.push_back(fill);
    home->dressUpProgressTexts.push_back(progress);
    home->pagePawCoinTexts.push_back(paws);
  }
  return page;
}

// The banner is looked up at each click, so the challenge page can be built before it. With no
// banner, or no TipBanner on it, the click shows nothing.
void ShowComingSoonTip(engine::World& world) {
  engine::GameObject* banner = world.Find("Canvas/TipBanner");
  if (TipBanner* tips = banner ? banner->GetComponent<TipBanner>() : nullptr) tips->ShowTip(TipsType::MakeupAllDone);
}

}  // namespace

void BuildHubTabPages(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  engine::World& world = canvas.world();
  // Either may be null, and both are tested before use.
  auto* home = controller.GetComponent<HomeManager>();
  auto* navigater = controller.GetComponent<HomeNavigater>();

  // The two stages lie in one holder that draws nothing of its own.
  engine::GameObject& makeup = kit.Object("MakeupPage", canvas, {0, 0},
                                          {engine::World::kCanvasWidth, engine::World::kCanvasHeight});
  // Paris has to be built before Hawaii, because that puts it first in the home controller's
  // lists. The holder stays active; each stage is hidden by itself.
  engine::GameObject& paris = StagePage(kit, makeup, "Paris", LabelKeys::paris, "Paris", home);
  engine::GameObject& hawaii = StagePage(kit, makeup, "Hawaii", LabelKeys::hawaii, "Hawaii", home);

  engine::GameObject& comingSoon = Page(kit, canvas, "ComingSoonPage");
  Header(kit, comingSoon, LabelKeys::comingSoon, "Coming soon...").SetColor(SceneKit::kPanelInk);
  kit.Image("Picture", comingSoon, "nav/makeup", kPictureAt, kPictureSize).SetPreserveAspect(true);
  // This page has its own closing message in the middle instead of the Coming line at the foot.
  kit.Localize(kit.Text("Done", comingSoon, "You have dressed up for every trip. New places are on their way.",
                        {0, -200}, {820, 240}, kBodyFont),
               LabelKeys::everyTripDone)
      .SetColor(SceneKit::kPanelInk);

  engine::GameObject& challenge = Page(kit, canvas, "ChallengePage");
  Header(kit, challenge, LabelKeys::dailyChallenge, "Daily Challenge").SetColor(SceneKit::kPanelInk);
  kit.Image("Picture", challenge, "nav/challenge", kPictureAt, kPictureSize).SetPreserveAspect(true);
  kit.Localize(kit.Text("NextLabel", challenge, "Next challenge", {0, -60}, {760, 80}, kBodyFont),
               LabelKeys::nextChallenge)
      .SetColor(SceneKit::kPanelInk);
  engine::Text& challengeLevel = kit.Text("Level", challenge, "Lv. 1", {0, -150}, {600, 100}, 64);
  challengeLevel.SetColor(SceneKit::kPanelInk);
  // The callback keeps a reference to the world, not a handle, so the world has to outlive this
  // button.
  engine::Button& play = kit.Button("PlayButton", challenge, "ui/buttonGreen", "Play", {0, -300}, {420, 140},
                                    [&world] { ShowComingSoonTip(world); });
  kit.Localize(play, LabelKeys::play);
  Coming(kit, challenge, LabelKeys::challengeComing, "Challenge levels are on their way. Come back soon!");

  engine::GameObject& album = Page(kit, canvas, "AlbumPage");
  Header(kit, album, LabelKeys::album, "Album").SetColor(SceneKit::kPanelInk);
  // Smaller and higher than on the other pages: it covers 100 to 420 and so stays clear of the
  // first count row, whose top is at 65. The usual picture would reach down to 0.
  kit.Image("Picture", album, "nav/album", {0, 260}, {320, 320}).SetPreserveAspect(true);
  engine::Text& backgrounds = CountRow(kit, album, "Backgrounds", "ui/photoWall", LabelKeys::background,
                                       "Background", 0);
  engine::Text& themes = CountRow(kit, album, "Themes", "theme/01", LabelKeys::tileThemes, "Tile themes", -160);
  Coming(kit, album, LabelKeys::albumComing, "The album's pages are on their way. Every scene you unlock is kept for it.");

  if (home) {
    // From here on these texts are reached through the home controller; until it writes to them
    // they show "Lv. 1" and "0".
    home->challengeLevelText = challengeLevel;
    home->albumBackgroundsText = backgrounds;
    home->albumThemesText = themes;
  }
  if (navigater) {
    // The navigator gets the two stages themselves, not the holder around them.
    navigater->parisPage = paris;
    navigater->hawaiiPage = hawaii;
    navigater->comingSoonPage = comingSoon;
    navigater->challengePage = challenge;
    navigater->challengePlayButton = play;
    navigater->albumPage = album;
  }
}

}  // namespace tritile
