#pragma once

#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Hand.h"
#include "level/LevelGenerator.h"
#include "presentation/localization/Languages.h"
#include "presentation/localization/TutorialsType.h"
#include "tutorials/TutorialSchedule.h"

namespace tritile {

// The level scene's guidance: the first-time tutorials of the basic play
// and the boosters on the first levels, one tip popup for each special
// tile on the level that introduces it, and the tutorial viewer the help
// button opens (four pages with arrows). Progress is the saved step
// "ShowedTutorial" alone (see TutorialSchedule).
class Tutorials : public engine::Component {
 public:
  static constexpr int kPages = 4;
  static constexpr std::size_t kBasic = 4;  // Gameplay, Undo, Hint, Shuffle
  static constexpr std::size_t kTips = 6;   // TileBombTip .. Puzzle

  int showedTutorial = 0;
  int currentLevel = 1;
  int highestLevel = 1;
  bool readyToShowUndo = false;
  int pageNum = 1;

  // The viewer.
  engine::Handle<engine::GameObject> TutorialMainObject;
  engine::Handle<engine::Text> TutorialDescription;
  engine::Handle<engine::GameObject> TutorialPagination;
  engine::Handle<engine::Text> TutorialPaginationText;
  // TutorialGameplay, TutorialUndo, TutorialHint, TutorialShuffle.
  std::array<engine::Handle<engine::GameObject>, kBasic> tutorialPictures;

  // The onboarding popup: for each basic tutorial its picture and its
  // button, only the shown tutorial's pair visible.
  engine::Handle<engine::GameObject> OnboardingTutorialMainObject;
  engine::Handle<engine::Text> OnboardingTutorialDescription;
  std::array<engine::Handle<engine::GameObject>, kBasic> onboardingPopups;
  std::array<engine::Handle<engine::GameObject>, kBasic> onboardingButtons;

  // OnboardingBombTipObj, propellerTipObj, goldBrickTileTipObj,
  // questionTileTipObj, lightningTipObj, puzzleTipObj.
  std::array<engine::Handle<engine::GameObject>, kTips> tipPopups;
  // The "Got it!" button of each tip popup, by the same order.
  std::array<engine::Handle<engine::GameObject>, kTips> tipButtons;
  engine::Handle<engine::GameObject> viewerCloseButton;

  engine::Handle<Hand> handScript;
  // Whose theme the pictures take on.
  engine::Handle<LevelGenerator> generatorScript;
  engine::Handle<Languages> languagesScript;

  void ShowOnboardingTutorialsOnStart();
  void ShowOnboardingTutorialsOnClick();
  void ShowTutorialCo(TutorialsType type, float delaySeconds);
  void ShowOnboardingTutorial(TutorialsType type);

  void TutorialButtonClicked();
  void PaginationLeftButtonClicked();
  void PaginationRightButtonClicked();
  void ShowTutorial(TutorialsType type, bool showPagination);

  // The button that puts away the tutorial or tip popup on screen, while a
  // player could press it; none while no such popup shows or it is closing.
  // A popup on screen takes every press, so the bot asks this first.
  engine::GameObject* DismissButton() const;
  // Whether a tutorial or tip popup (not the viewer) is on screen.
  bool AnyPopupShown() const;

  std::string TypeName() const override { return "Tutorials"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Start() override;
  void Update(float dt) override;

 private:
  void Schedule(const ScheduledTutorial& tutorial);
  std::string Description(TutorialsType type) const;
  // The first time anything shows: the pictures take on the level's theme
  // (chosen when the level was built, fixed for the scene).
  void DressInLevelTheme();

  bool themed_ = false;
};

}  // namespace tritile
