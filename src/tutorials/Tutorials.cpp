/*
 * Shows the tutorials, tips and help pages of a scene and remembers progress as one saved step.
 * Start and the entry into play ask TutorialSchedule what is due; Schedule saves the step and sets
 * a delayed call that opens the popup. The undo tutorial takes a detour through Update, which
 * waits for a tile in the bar. The help viewer works apart from this and never touches the saved
 * step. Both routes put the pictures into the level's theme before showing them.
 */
#include "tutorials/Tutorials.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/LevelMaps.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/localization/EnglishStrings.h"
#include "presentation/popups/PopupEndAnim.h"
#include "tutorials/TutorialPictures.h"

namespace tritile {

namespace {

constexpr const char* kLevelScene = "GameScene";

// Relies on the enum listing the four basic tutorials first; their values also serve as indexes
// into the arrays of size kBasic.
bool IsBasic(TutorialsType type) { return static_cast<int>(type) <= static_cast<int>(TutorialsType::Shuffle); }

std::size_t BasicIndex(TutorialsType type) { return static_cast<std::size_t>(type); }

// Counts from TileBombTip, which gives 0. A basic type would wrap round to a huge unsigned number,
// so call this only after IsBasic has said no.
std::size_t TipIndex(TutorialsType type) {
  return static_cast<std::size_t>(type) - static_cast<std::size_t>(TutorialsType::TileBombTip);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Looks at the whole hierarchy, so an object that is active itself but sits under a hidden parent
// counts as not shown.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// The popup's closing behaviour, on the popup's own object.
bool Closing(const engine::GameObject& popup) {
  const auto* end = popup.GetComponent<PopupEndAnim>();
  return end && end->closing();
}

engine::GameObject* IfPressable(const engine::Handle<engine::GameObject>& object) {
  if (!Shown(object)) return nullptr;
  const auto* button = object->GetComponent<engine::Button>();
  return button && button->IsInteractable() ? object.get() : nullptr;
}

// Pages count from 1 and enum values from 0: page 3 gives value 2, the hint tutorial.
TutorialsType PageTutorial(int page) { return static_cast<TutorialsType>(page - 1); }

}  // namespace

void Tutorials::Start() {
  CheckWired({{"TutorialMainObject", bool(TutorialMainObject)},
              {"OnboardingTutorialMainObject", bool(OnboardingTutorialMainObject)},
              {"handScript", bool(handScript)}});
  const SaveStore& save = *world().Get<SaveStore>();
  currentLevel = save.GetInt(keys::CurrentLevel);
  highestLevel = save.GetInt(keys::HighestLevel);
  readyToShowUndo = false;
  // In other scenes the component still serves the viewer, but no first-time tutorial is scheduled
  // at the start.
  if (world().activeSceneName() == kLevelScene) ShowOnboardingTutorialsOnStart();
}

void Tutorials::Update(float) {
  if (!readyToShowUndo || !handScript || handScript->LastInsertTiles().empty()) return;
  // Cleared before scheduling, so the following frames don't schedule the tutorial again while the
  // tile is still in the bar.
  readyToShowUndo = false;
  Schedule(TutorialSchedule::Undo());
}

void Tutorials::Schedule(const ScheduledTutorial& tutorial) {
  showedTutorial = tutorial.step;
  // Saved before the delay begins. If it were saved when the popup opens, a second request during
  // the delay would schedule the same tutorial twice.
  world().Get<SaveStore>()->SetInt(keys::ShowedTutorial, tutorial.step);
  ShowTutorialCo(tutorial.type, tutorial.delaySeconds);
}

void Tutorials::ShowOnboardingTutorialsOnStart() {
  showedTutorial = world().Get<SaveStore>()->GetInt(keys::ShowedTutorial);
  const TutorialSchedule::AtStart start = TutorialSchedule::OnStart(showedTutorial, currentLevel);
  // Nothing is saved on this path, so leaving the level before a tile reaches the bar lets the
  // undo tutorial wait again next time.
  if (start.waitForUndo) readyToShowUndo = true;
  if (start.show) Schedule(*start.show);
}

void Tutorials::ShowOnboardingTutorialsOnClick() {
  // Read afresh, because the step may have grown since the scene started; currentLevel and
  // highestLevel are still the values Start read.
  showedTutorial = world().Get<SaveStore>()->GetInt(keys::ShowedTutorial);
  if (auto tip = TutorialSchedule::OnPlaying(showedTutorial, currentLevel, highestLevel)) Schedule(*tip);
}

void Tutorials::ShowTutorialCo(TutorialsType type, float delaySeconds) {
  Invoke([this, type] { ShowOnboardingTutorial(type); }, delaySeconds);
}

void Tutorials::ShowOnboardingTutorial(TutorialsType type) {
  SoundManager::PlaySound(world(), sounds::popupOpen);
  DressInLevelTheme();
  if (!IsBasic(type)) {
    const std::size_t tip = TipIndex(type);
    // A tip has a popup of its own, so the onboarding popup and its description are left as they
    // are.
    if (tip < kTips) Show(tipPopups[tip], true);
    return;
  }
  // Goes through all four pairs so that the picture and button of an earlier tutorial are hidden.
  // For Hint, index 2 is shown and 0, 1 and 3 are hidden.
  for (std::size_t i = 0; i < kBasic; ++i) {
    Show(onboardingPopups[i], i == BasicIndex(type));
    Show(onboardingButtons[i], i == BasicIndex(type));
  }
  if (OnboardingTutorialDescription) OnboardingTutorialDescription->SetText(Description(type));
  Show(OnboardingTutorialMainObject, true);
}

void Tutorials::TutorialButtonClicked() {
  SoundManager::PlaySound(world(), sounds::button);
  pageNum = 1;
  if (TutorialPaginationText) TutorialPaginationText->SetText("1/" + std::to_string(kPages));
  ShowTutorial(TutorialsType::Gameplay, true);
}

void Tutorials::PaginationLeftButtonClicked() {
  SoundManager::PlaySound(world(), sounds::levelPagination);
  // Stops at the first page: a press on page 1 still plays the sound and draws page 1 again. The
  // right arrow does the same at kPages.
  if (pageNum > 1) --pageNum;
  if (TutorialPaginationText) TutorialPaginationText->SetText(std::to_string(pageNum) + "/" + std::to_string(kPages));
  ShowTutorial(PageTutorial(pageNum), true);
}

void Tutorials::PaginationRightButtonClicked() {
  SoundManager::PlaySound(world(), sounds::levelPagination);
  if (pageNum < kPages) ++pageNum;
  if (TutorialPaginationText) TutorialPaginationText->SetText(std::to_string(pageNum) + "/" + std::to_string(kPages));
  ShowTutorial(PageTutorial(pageNum), true);
}

void Tutorials::ShowTutorial(TutorialsType type, bool showPagination) {
  // Tips have no viewer page, and their values would run past the texts that Description looks up.
  if (!IsBasic(type)) return;
  DressInLevelTheme();
  Show(TutorialMainObject, true);
  Show(TutorialPagination, showPagination);
  if (TutorialDescription) TutorialDescription->SetText(Description(type));
  for (std::size_t i = 0; i < kBasic; ++i) Show(tutorialPictures[i], i == BasicIndex(type));
}

void Tutorials::DressInLevelTheme() {
  // themed_ is set only once both the generator and the maps are there, so a call that comes too
  // early leaves the work to a later one. After that the swap must not run again, since it expects
  // pictures in the fruit theme.
  if (themed_ || !generatorScript) return;
  const LevelMaps* maps = LevelMaps::instance(world());
  if (!maps) return;
  themed_ = true;
  const TileThemes::Theme& fruit = maps->themes().ThemeOrFruit(1);
  const TileThemes::Theme& theme = maps->themes().ThemeOrFruit(generatorScript->currentThemeId);
  // Compares addresses, not contents: when the level itself uses the fruit theme object there is
  // nothing to swap.
  if (&fruit == &theme) return;
  const auto dress = [&](const engine::Handle<engine::GameObject>& root) {
    if (root) TutorialPictures::UseTheme(*root, fruit, theme);
  };
  for (const auto& root : tutorialPictures) dress(root);
  for (const auto& root : onboardingPopups) dress(root);
  for (const auto& root : tipPopups) dress(root);
}

std::string Tutorials::Description(TutorialsType type) const {
  // The English table has two entries ahead of the tutorials, so Gameplay reads entry 2 and
  // Shuffle entry 5. Only basic types may be passed.
  if (languagesScript) return languagesScript->TranslateTutorials(type);
  // A scene without a translator still explains itself in English.
  return std::string(EnglishStrings::tutorials[2 + BasicIndex(type)]);
}

engine::GameObject* Tutorials::DismissButton() const {
  if (Shown(OnboardingTutorialMainObject)) {
    // A closing onboarding popup ends the search at once, while a closing tip is merely skipped
    // and the remaining tips are still tried.
    if (Closing(*OnboardingTutorialMainObject)) return nullptr;
    for (const auto& button : onboardingButtons) {
      if (engine::GameObject* pressable = IfPressable(button)) return pressable;
    }
  }
  for (std::size_t i = 0; i < kTips; ++i) {
    if (!Shown(tipPopups[i]) || Closing(*tipPopups[i])) continue;
    if (engine::GameObject* pressable = IfPressable(tipButtons[i])) return pressable;
  }
  return nullptr;
}

bool Tutorials::AnyPopupShown() const {
  // Unlike DismissButton, this also counts a popup that is closing, for as long as its object
  // stays active.
  if (Shown(OnboardingTutorialMainObject)) return true;
  for (const auto& tip : tipPopups) {
    if (Shown(tip)) return true;
  }
  return false;
}

void Tutorials::DescribeFields(nlohmann::ordered_json& fields) const {
  static const char* const kNames[] = {"Gameplay", "Undo", "Hint", "Shuffle", "TileBombTip",
                                       "FanBombTip", "GoldBrickTip", "QuestionTileTip", "LightningTileTip", "Puzzle"};
  fields["showedTutorial"] = showedTutorial;
  fields["readyToShowUndo"] = readyToShowUndo;
  fields["pageNum"] = pageNum;
  fields["viewerShown"] = Shown(TutorialMainObject);
  std::string shown;
  if (Shown(OnboardingTutorialMainObject)) {
    for (std::size_t i = 0; i < kBasic; ++i) {
      if (Shown(onboardingPopups[i])) shown = kNames[i];
    }
  }
  for (std::size_t i = 0; i < kTips; ++i) {
    // Tip names follow the four basic ones, so tip 0 reads kNames[4]. With several popups on
    // screen the last match is reported, and with none the field is an empty string.
    if (Shown(tipPopups[i])) shown = kNames[kBasic + i];
  }
  fields["popupShown"] = shown;
}

}  // namespace tritile
