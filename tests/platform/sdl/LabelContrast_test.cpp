#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game/ScreenshotSession.h"
#include "boosters/SpecialButtons.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "home/HomeManager.h"
#include "support/OffscreenSdlSuite.h"
#include "tutorials/Tutorials.h"

namespace tritile {
namespace {

// A main label of the game and what must happen before it shows.
struct Label {
  std::string path;  // empty: no label of its own, only the texts it shows
  std::function<void(engine::World&)> show;
};

struct Screen {
  const char* name;
  std::optional<int> level;  // none: the home scene
  std::vector<Label> labels;
  // Whose texts are measured: an open popup dims and covers the rest.
  std::string within = "Canvas";
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.name; }

SpecialButtons& Boosters(engine::World& world) {
  return *world.Find("Canvas/Boosters")->GetComponent<SpecialButtons>();
}

HomeManager& Home(engine::World& world) {
  return *world.Find("Canvas/HomeController")->GetComponent<HomeManager>();
}

// A new player's first levels open with a tutorial over the board; the
// labels beneath are read once it has been put away.
void PutTutorialsAway(engine::World& w) {
  for (const char* popup : {"Canvas/OnboardingTutorial", "Canvas/OnboardingBombTip"}) w.Find(popup)->SetActive(false);
}

std::vector<Label> LevelLabels() {
  return {{"Canvas/TopBar/LevelCaption", PutTutorialsAway},
          // A combo shows for a moment after a group: held here at full size.
          {"Canvas/Combo/ComboText", [](engine::World& w) { w.Find("Canvas/Combo")->SetLocalScale(1.0f); }},
          {"Canvas/Boosters/UndoButton/Count",
           [](engine::World& w) { SpecialButtons::SetBoostersByState(Boosters(w).undoObjs, BoosterState::ready); }},
          {"Canvas/Boosters/HintButton/CoinPrice/Amount",
           [](engine::World& w) { SpecialButtons::SetBoostersByState(Boosters(w).hintObjs, BoosterState::useCoin); }}};
}

// A popup of the level scene, opened over level 1 as it lies.
Screen Popup(const char* name) {
  const std::string path = std::string("Canvas/") + name;
  return {name, 1, {{"", [path](engine::World& w) {
                       PutTutorialsAway(w);
                       w.Find(path)->SetActive(true);
                     }}},
          path};
}

void ShowTutorialOf(engine::World& w, TutorialsType type) {
  w.Find("Canvas/Tutorials")->GetComponent<Tutorials>()->ShowOnboardingTutorial(type);
}

// A tutorial popup as the level shows it to a new player, or the viewer
// behind the help button.
Screen Tutorial(const char* name, int level, std::function<void(engine::World&)> open = [](engine::World&) {}) {
  return {name, level, {{"", std::move(open)}}, std::string("Canvas/") + name};
}

// Home, levels of different backgrounds (a pale sky, a sunset), and the
// level's popups with their buttons.
std::vector<Screen> MainScreens() {
  auto noStep = [](engine::World&) {};
  return {
      {"home",
       std::nullopt,
       {{"Canvas/CoinCounter/Count", noStep},
        {"Canvas/PawCoinCounter/Count", noStep},
        {"Canvas/StartButton/Normal/Label", noStep}}},
      // The start button of a hard and of a super hard level, as the home
      // controller dresses it.
      {"homeHard",
       std::nullopt,
       {{"Canvas/StartButton/Hard/Label", [](engine::World& w) { Home(w).SetHardStartBtn(); }},
        {"Canvas/StartButton/Hard/Badge", noStep}}},
      {"homeSuperHard",
       std::nullopt,
       {{"Canvas/StartButton/SuperHard/Label", [](engine::World& w) { Home(w).SetSuperHardStartBtn(); }},
        {"Canvas/StartButton/SuperHard/Badge", noStep}}},
      {"level1", 1, LevelLabels()},
      {"level5", 5, LevelLabels()},
      {"level10", 10, LevelLabels()},
      Popup("WinPanel"),
      Popup("LosePanel"),
      Popup("SettingsPopup"),
      Popup("ShopPopup"),
      Popup("BoosterPopup"),
      Tutorial("OnboardingTutorial", 1),
      Tutorial("OnboardingBombTip", 5),
      Tutorial("TutorialViewer", 10,
               [](engine::World& w) { w.Find("Canvas/Tutorials")->GetComponent<Tutorials>()->TutorialButtonClicked(); }),
      // No level of the game shows these two; they are there all the same.
      Tutorial("GoldBrickTileTip", 10, [](engine::World& w) { ShowTutorialOf(w, TutorialsType::GoldBrickTip); }),
      Tutorial("PuzzleTip", 10, [](engine::World& w) { ShowTutorialOf(w, TutorialsType::Puzzle); }),
  };
}

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const std::uint8_t* p) { return 0.2126 * Linear(p[0]) + 0.7152 * Linear(p[1]) + 0.0722 * Linear(p[2]); }

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// What the player sees of one label: the contrast of its ink against the
// median of the other pixels of its rectangle (the plate, button or scene
// behind it). The ink pixels are those close to the label's colour; the
// blend at the glyph edges is neither ink nor background and is left out.
struct Reading {
  int inkPixels = 0;
  double ratio = 0;
};

Reading Read(const SDL_Surface& shot, const engine::Text& text) {
  const engine::Rect r = text.gameObject().WorldRect();
  const float k = engine::World::kCanvasUnitsPerWorldUnit;
  const int left = std::max(0, static_cast<int>(std::lround(540 + (r.center.x - r.size.x / 2) * k)));
  const int right = std::min(shot.w, static_cast<int>(std::lround(540 + (r.center.x + r.size.x / 2) * k)));
  const int top = std::max(0, static_cast<int>(std::lround(960 - (r.center.y + r.size.y / 2) * k)));
  const int bottom = std::min(shot.h, static_cast<int>(std::lround(960 - (r.center.y - r.size.y / 2) * k)));
  const engine::Color c = text.color();
  const int ink[3] = {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
                      static_cast<int>(std::lround(c.b * 255))};
  Reading reading;
  std::vector<double> behind;
  for (int y = top; y < bottom; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(shot.pixels) + y * shot.pitch;
    for (int x = left; x < right; ++x) {
      const std::uint8_t* p = row + x * 4;
      int away = 0;
      for (int i = 0; i < 3; ++i) away = std::max(away, std::abs(p[i] - ink[i]));
      if (away <= 24) ++reading.inkPixels;
      if (away > 96) behind.push_back(Luminance(p));
    }
  }
  if (behind.empty()) return reading;
  std::nth_element(behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2), behind.end());
  const std::uint8_t inkBytes[3] = {static_cast<std::uint8_t>(ink[0]), static_cast<std::uint8_t>(ink[1]),
                                    static_cast<std::uint8_t>(ink[2])};
  reading.ratio = Contrast(Luminance(inkBytes), behind[behind.size() / 2]);
  return reading;
}

using LabelContrastTest = tests::OffscreenSdlSuite<Screen>;

// Every text on the screen, the main labels among them, reads against what
// lies behind it: 4.5:1, or 3:1 for large text (48 canvas units and up).
TEST_P(LabelContrastTest, TextsStandOutFromWhatIsBehindThem) {
  LaunchOptions options;
  options.lang = "en";
  options.seed = 7;
  options.level = GetParam().level;
  std::string error;
  auto session = ScreenshotSession::Create(options, error);
  ASSERT_TRUE(session) << error;
  session->Run();
  for (const Label& label : GetParam().labels) label.show(session->world());
  session->Draw();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(session->canvas().Capture(), SDL_FreeSurface);
  ASSERT_NE(shot, nullptr);

  for (const Label& label : GetParam().labels) {
    if (label.path.empty()) continue;
    engine::GameObject* object = session->world().Find(label.path);
    ASSERT_NE(object, nullptr) << label.path;
    ASSERT_NE(object->GetComponent<engine::Text>(), nullptr) << label.path;
    ASSERT_TRUE(object->activeInHierarchy()) << label.path << " is not shown";
  }
  // The main labels above, and every other text on the screen with them.
  session->world().ForEachInDrawOrder([&](engine::GameObject& object) {
    const auto* text = object.GetComponent<engine::Text>();
    if (!text || !text->enabled() || text->VisibleAlpha() <= 0 || text->PlainText().empty()) return;
    if (!object.Path().starts_with(GetParam().within)) return;
    const Reading reading = Read(*shot, *text);
    const double needed = text->fontSize() >= 48 ? 3.0 : 4.5;
    std::printf("contrast %-45s \"%s\" %.2f:1 (needs %.1f:1)\n", object.Path().c_str(), text->PlainText().c_str(),
                reading.ratio, needed);
    EXPECT_GE(reading.inkPixels, 20) << object.Path() << ": its text is not to be seen";
    EXPECT_GE(reading.ratio, needed) << object.Path() << " \"" << text->PlainText() << "\"";
  });
}

std::string Name(const ::testing::TestParamInfo<Screen>& screen) { return screen.param.name; }

INSTANTIATE_TEST_SUITE_P(Scenes, LabelContrastTest, ::testing::ValuesIn(MainScreens()), Name);

}  // namespace
}  // namespace tritile
