// The tutorials in a real level scene: when each one shows, what it saves,
// that it keeps the board from being tapped until put away, what its close
// does, and the viewer behind the help button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boosters/BoosterState.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Text.h"
#include "foundation/BoosterType.h"
#include "foundation/SaveKeys.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/localization/EnglishStrings.h"
#include "presentation/tips/TipBanner.h"
#include "support/LevelScene.h"
#include "tutorials/Tutorials.h"

namespace tritile::testing {
namespace {

using engine::GameObject;
using engine::PointerHit;
using engine::PointerInput;
using Call = platform::RecordingAnalyticsBridge::Call;

constexpr const char* kOnboarding = "Canvas/OnboardingTutorial";
constexpr const char* kViewer = "Canvas/TutorialViewer";

bool Shown(const LevelScene& s, const std::string& path) {
  const GameObject* object = s.world.Find(path);
  return object && object->activeInHierarchy();
}

Tutorials& TutorialsOf(const LevelScene& s) { return *s.world.Find("Canvas/Tutorials")->GetComponent<Tutorials>(); }

std::string TextAt(const LevelScene& s, const std::string& path) {
  return s.world.Find(path)->GetComponent<engine::Text>()->text();
}

// Every tutorial and tip popup of the level, by the path it shows at.
const std::vector<std::string> kAllPopups = {kOnboarding,         "Canvas/OnboardingBombTip", "Canvas/PropellerTip",
                                             "Canvas/GoldBrickTileTip", "Canvas/QuestionTileTip",
                                             "Canvas/LightningTip",  "Canvas/PuzzleTip"};

std::vector<std::string> ShownPopups(const LevelScene& s) {
  std::vector<std::string> shown;
  for (const std::string& path : kAllPopups) {
    if (Shown(s, path)) shown.push_back(path);
  }
  return shown;
}

// A free tile that a press would reach as things stand now, if any.
TileClick* ReachableTile(LevelScene& s) {
  for (TileClick* tile : s.FreeTiles()) {
    const PointerHit hit = PointerInput::Raycast(s.world, PointerInput::CanvasPointOf(tile->gameObject()));
    if (hit.receiver == &tile->gameObject()) return tile;
  }
  return nullptr;
}

// The first tap of the level, on a tile a finger can reach.
void FirstTap(LevelScene& s) {
  TileClick* tile = nullptr;
  ASSERT_TRUE(s.StepUntil([&] { return (tile = ReachableTile(s)) != nullptr; }, 5));
  s.Press(*tile);
  ASSERT_NE(tile->currentState, TileState::origin);
}

// How often the first tutorial's close was reported to the attribution service.
long TutorialOneOk(const LevelScene& s) {
  const auto names = s.services.analytics.EventNames(Call::SendAttributionEvent);
  return std::count(names.begin(), names.end(), "af_tutorial_1_ok");
}

TEST(LevelTutorials, ANewPlayerSeesTheGameplayTutorialOnceOnePointThreeSecondsIntoLevelOne) {
  LevelScene s;
  s.Load(1);
  EXPECT_EQ(s.save().GetInt(keys::ShowedTutorial), 1) << "saved when scheduled, before it shows";
  s.Seconds(1.25);
  EXPECT_TRUE(ShownPopups(s).empty());
  const auto& shots = s.services.effects.oneShots();
  const auto popupSounds = [&] { return std::count(shots.begin(), shots.end(), sounds::popupOpen.path); };
  const long soundsBefore = popupSounds();
  s.Seconds(0.1);
  ASSERT_EQ(ShownPopups(s), std::vector<std::string>{kOnboarding});
  EXPECT_EQ(popupSounds(), soundsBefore + 1);
  for (const char* name : {"Gameplay", "Undo", "Hint", "Shuffle"}) {
    const bool own = std::string(name) == "Gameplay";
    EXPECT_EQ(Shown(s, std::string(kOnboarding) + "/Panel/Onboarding" + name + "Popup"), own) << name;
    EXPECT_EQ(Shown(s, std::string(kOnboarding) + "/Panel/Onboarding" + name + "Button"), own) << name;
  }
  EXPECT_EQ(TextAt(s, std::string(kOnboarding) + "/Panel/Description"), EnglishStrings::tutorials[2]);

  // Under the popup no tile can be tapped, wherever it lies.
  ASSERT_TRUE(s.UntilLoaded());
  EXPECT_EQ(ReachableTile(s), nullptr);
  for (TileClick* tile : s.FreeTiles()) {
    const PointerHit hit = s.Press(*tile);
    EXPECT_NE(hit.outcome, PointerHit::Outcome::Delivered) << tile->gameObject().Path();
  }
  EXPECT_TRUE(s.BarTags().empty());

  s.TapButton(std::string(kOnboarding) + "/Panel/OnboardingGameplayButton");
  EXPECT_EQ(TutorialOneOk(s), 1);
  s.Seconds(1);
  EXPECT_TRUE(ShownPopups(s).empty());
  FirstTap(s);

  // Playing level 1 again shows nothing more.
  s.game().ReloadCurrentLevel();
  s.Seconds(4);
  EXPECT_TRUE(ShownPopups(s).empty());
  EXPECT_EQ(s.save().GetInt(keys::ShowedTutorial), 1);
  EXPECT_EQ(TutorialOneOk(s), 1);
}

TEST(LevelTutorials, TheUndoTutorialWaitsForTheFirstTileInTheBarOnLevelTwo) {
  LevelScene s;
  s.LoadAndWait(2, [](SaveStore& save) { save.SetInt(keys::ShowedTutorial, 1); });
  s.Seconds(3);
  EXPECT_TRUE(ShownPopups(s).empty());
  EXPECT_EQ(s.save().GetInt(keys::ShowedTutorial), 1) << "nothing saved before the tap";
  EXPECT_EQ(s.buttons().State(BoosterType::undo), BoosterState::locked);

  EXPECT_TRUE(TutorialsOf(s).readyToShowUndo);
  FirstTap(s);
  // Scheduled (and saved) as soon as the bar holds a tile undo could take back.
  ASSERT_TRUE(s.StepUntil([&] { return s.save().GetInt(keys::ShowedTutorial) == 2; }, 0.1));
  EXPECT_FALSE(s.hand().LastInsertTiles().empty());
  EXPECT_FALSE(TutorialsOf(s).readyToShowUndo);
  s.Seconds(0.25);
  EXPECT_TRUE(ShownPopups(s).empty());
  s.Seconds(0.1);
  ASSERT_EQ(ShownPopups(s), std::vector<std::string>{kOnboarding});
  EXPECT_TRUE(Shown(s, std::string(kOnboarding) + "/Panel/OnboardingUndoPopup"));
  EXPECT_FALSE(Shown(s, std::string(kOnboarding) + "/Panel/OnboardingGameplayPopup"));
  EXPECT_EQ(TextAt(s, std::string(kOnboarding) + "/Panel/Description"), EnglishStrings::tutorials[3]);

  // The booster row learns of the new step only once the popup has gone.
  EXPECT_EQ(s.buttons().State(BoosterType::undo), BoosterState::locked);
  s.TapButton(std::string(kOnboarding) + "/Panel/OnboardingUndoButton");
  EXPECT_EQ(TutorialOneOk(s), 0) << "only the first tutorial's close is a milestone";
  s.Seconds(1);
  EXPECT_TRUE(ShownPopups(s).empty());
  EXPECT_EQ(s.buttons().State(BoosterType::undo), BoosterState::unlimited);

  // More tiles in the bar show it no more.
  FirstTap(s);
  s.Seconds(1);
  EXPECT_TRUE(ShownPopups(s).empty());
}

struct SceneRule {
  int level;
  int showsUpTo;
  bool onFirstMove;  // else at the scene's start
  std::string popup;
  std::string picture;  // within the popup, for the onboarding popup
  int step;
};

// Each tutorial level with the highest saved step that still shows its
// tutorial, and one step above that shows nothing.
TEST(LevelTutorials, EachLevelShowsItsTutorialAtItsMomentOnlyWhileTheSavedStepIsLowEnough) {
  const SceneRule rules[] = {
      {3, 2, false, kOnboarding, "/Panel/OnboardingHintPopup", 3},
      {4, 3, false, kOnboarding, "/Panel/OnboardingShufflePopup", 4},
      {5, 6, false, "Canvas/OnboardingBombTip", "", 7},
      {11, 7, true, "Canvas/PropellerTip", "", 8},
      {41, 9, true, "Canvas/QuestionTileTip", "", 10},
      {61, 10, true, "Canvas/LightningTip", "", 11},
  };
  for (const SceneRule& rule : rules) {
    for (const int showed : {rule.showsUpTo, rule.showsUpTo + 1}) {
      SCOPED_TRACE(::testing::Message() << "level " << rule.level << ", ShowedTutorial " << showed);
      const bool shows = showed == rule.showsUpTo;
      LevelScene s;
      s.save().SetInt(keys::ShowedTutorial, showed);
      s.Load(rule.level);
      if (!rule.onFirstMove) {
        s.Seconds(1.25);
        EXPECT_TRUE(ShownPopups(s).empty());
        s.Seconds(0.1);
      } else {
        s.Seconds(3);
        EXPECT_TRUE(ShownPopups(s).empty()) << "not before the first move";
        EXPECT_EQ(s.save().GetInt(keys::ShowedTutorial), showed);
        ASSERT_TRUE(s.UntilLoaded());
        FirstTap(s);
        s.Seconds(0.45);
        EXPECT_TRUE(ShownPopups(s).empty());
        s.Seconds(0.1);
      }
      EXPECT_EQ(s.save().GetInt(keys::ShowedTutorial), shows ? rule.step : showed);
      if (!shows) {
        s.Seconds(2);
        EXPECT_TRUE(ShownPopups(s).empty());
        continue;
      }
      ASSERT_EQ(ShownPopups(s), std::vector<std::string>{rule.popup});
      if (!rule.picture.empty()) {
        EXPECT_TRUE(Shown(s, rule.popup + rule.picture));
      }

      // Put away, it stays away, also when play starts again (a revive).
      Tutorials& tutorials = TutorialsOf(s);
      GameObject* gotIt = tutorials.DismissButton();
      ASSERT_NE(gotIt, nullptr);
      s.Tap(*gotIt);
      EXPECT_EQ(tutorials.DismissButton(), nullptr) << "closing";
      s.Seconds(1);
      EXPECT_TRUE(ShownPopups(s).empty());
      s.game().SetGameStateToPlaying();
      s.Seconds(1);
      EXPECT_TRUE(ShownPopups(s).empty());
    }
  }
}

TEST(LevelTutorials, TheViewerPagesThroughTheFourBasicTutorialsAndOpensAgainOnPageOne) {
  LevelScene s;
  s.LoadAndWait(30);
  const std::string pageText = std::string(kViewer) + "/Panel/Pagination/PageText";
  const auto shownPicture = [&] {
    std::vector<std::string> shown;
    for (const char* name : {"Gameplay", "Undo", "Hint", "Shuffle"}) {
      if (Shown(s, std::string(kViewer) + "/Panel/Tutorial" + name)) shown.push_back(name);
    }
    return shown;
  };
  s.TapButton("Canvas/TutorialButton");
  ASSERT_TRUE(Shown(s, kViewer));
  EXPECT_TRUE(Shown(s, std::string(kViewer) + "/Panel/Pagination"));
  EXPECT_EQ(TextAt(s, pageText), "1/4");
  EXPECT_EQ(shownPicture(), std::vector<std::string>{"Gameplay"});

  struct Press {
    const char* button;
    const char* page;
    const char* picture;
    int description;  // in the English tutorial texts
  };
  const std::string left = std::string(kViewer) + "/Panel/Pagination/LeftButton";
  const std::string right = std::string(kViewer) + "/Panel/Pagination/RightButton";
  for (const Press& press : {Press{"left", "1/4", "Gameplay", 2}, Press{"right", "2/4", "Undo", 3},
                             Press{"right", "3/4", "Hint", 4}, Press{"right", "4/4", "Shuffle", 5},
                             Press{"right", "4/4", "Shuffle", 5}, Press{"left", "3/4", "Hint", 4}}) {
    SCOPED_TRACE(::testing::Message() << press.button << " to " << press.page);
    s.services.effects.ClearRecord();
    s.TapButton(std::string(press.button) == "left" ? left : right);
    EXPECT_EQ(TextAt(s, pageText), press.page);
    EXPECT_EQ(shownPicture(), std::vector<std::string>{press.picture});
    EXPECT_EQ(TextAt(s, std::string(kViewer) + "/Panel/Description"), EnglishStrings::tutorials[press.description]);
    const auto& shots = s.services.effects.oneShots();
    EXPECT_EQ(std::count(shots.begin(), shots.end(), sounds::levelPagination.path), 1);
  }

  s.TapButton(std::string(kViewer) + "/Panel/CloseButton");
  s.Seconds(1);
  EXPECT_FALSE(Shown(s, kViewer));
  s.TapButton("Canvas/TutorialButton");
  EXPECT_EQ(TextAt(s, pageText), "1/4");
  EXPECT_EQ(shownPicture(), std::vector<std::string>{"Gameplay"});
  EXPECT_EQ(TutorialsOf(s).pageNum, 1);
}

// One banner at a time: a tip asked for while one shows is dropped, and
// not shown later either once the first has gone.
TEST(LevelTutorials, ATipAskedForWhileOneShowsIsDroppedNotQueued) {
  LevelScene s;
  s.LoadAndWait(30);
  GameObject& banner = *s.world.Find("Canvas/TipBanner");
  TipBanner& tips = *banner.GetComponent<TipBanner>();
  const auto text = [&] { return TextAt(s, "Canvas/TipBanner/TipText"); };
  tips.ShowTip(TipsType::NoNetwork);
  s.Seconds(0.5);
  tips.ShowTip(TipsType::AdLoading);
  EXPECT_EQ(text(), "No network connection");
  ASSERT_TRUE(s.StepUntil([&] { return !banner.activeSelf(); }, TipBanner::kShowSeconds + 0.5));
  s.Seconds(TipBanner::kShowSeconds + 0.5);
  EXPECT_FALSE(banner.activeSelf()) << "the dropped tip never comes";
  tips.ShowTip(TipsType::AdLoading);
  EXPECT_TRUE(banner.activeSelf());
  EXPECT_EQ(text(), "Ad is loading");
}

}  // namespace
}  // namespace tritile::testing
