/*
 * Builds the tutorial screens of a level: a help button, a viewer that pages through the basic
 * tutorials, one onboarding popup for the same basics and a separate popup for each tip. The
 * popups share one frame, made by ClosingPopup, and a "Got it!" button that closes through the
 * popup's end behaviour. The Tutorials component is created first and collects references to the
 * pieces in arrays, in which one index stands for the same tutorial throughout. Which picture,
 * text or button shows is not decided here.
 */
#include "scenes/TutorialPopupBuilder.h"

#include <array>
#include <string>

#include "presentation/localization/LabelKeys.h"
#include "presentation/popups/PopupEndAnim.h"
#include "tutorials/TutorialPictures.h"
#include "tutorials/TutorialPopupEndAnim.h"

namespace tritile {
namespace {

using engine::GameObject;
using engine::Vec2;

// The help button: left of the booster row, where no board reaches.
constexpr Vec2 kHelpAt{-455, -700};
constexpr Vec2 kHelpSize{100, 100};
constexpr float kHelpFont = 60;

constexpr Vec2 kPanelSize{880, 1060};
constexpr Vec2 kTitleAt{0, 440};
constexpr Vec2 kTitleSize{700, 90};
constexpr float kTitleFont = 60;
constexpr Vec2 kPictureAt{0, 110};
constexpr Vec2 kDescriptionAt{0, -270};
constexpr Vec2 kDescriptionSize{780, 190};
constexpr float kDescriptionFont = 40;
constexpr Vec2 kButtonAt{0, -430};
constexpr Vec2 kButtonSize{400, 110};

// The viewer: its page row between the picture and the text.
constexpr Vec2 kViewerPictureAt{0, 130};
// Against the places used by the other popups, the viewer's picture sits 20 higher and its text 25
// lower, which makes room for the page row at y -175.
constexpr Vec2 kViewerDescriptionAt{0, -295};
constexpr Vec2 kArrowSize{84, 84};
// The arrows stand at x -300 and 300. Their inner edges are at 258 from the centre, well clear of
// the page text, which ends at 100.
constexpr float kArrowX = 300;
constexpr Vec2 kPageTextAt{0, -175};
constexpr Vec2 kPageTextSize{200, 60};
constexpr float kPageFont = 40;

// Runs in step with kBasicNames: both are read with the same index, so an entry moved in one must
// move in the other, or objects get the name of another tutorial.
constexpr std::array<TutorialsType, Tutorials::kBasic> kBasic = {TutorialsType::Gameplay, TutorialsType::Undo,
                                                                 TutorialsType::Hint, TutorialsType::Shuffle};
constexpr std::array<const char*, Tutorials::kBasic> kBasicNames = {"Gameplay", "Undo", "Hint", "Shuffle"};

// What sets one tip popup apart from the next; frame, title, places and button are the same for
// all of them.
struct TipPopup {
  const char* name;
  TutorialsType type;
  // When this is empty the popup gets no description, and `text` is then not used.
  const char* english;
  StringKey text;
};

// The six tip popups by the order of their tutorial types; the puzzle tip
// has no text of its own.
const std::array<TipPopup, Tutorials::kTips> kTipPopups = {{
    {"OnboardingBombTip", TutorialsType::TileBombTip, "Remove the bomb before it explodes!", LabelKeys::tileBombTip},
    {"PropellerTip", TutorialsType::FanBombTip, "Let Propellers crush the tiles for you!", LabelKeys::fanBombTip},
    {"GoldBrickTileTip", TutorialsType::GoldBrickTip, "Collect them to win rewards!", LabelKeys::goldBrickTip},
    {"QuestionTileTip", TutorialsType::QuestionTileTip, "What's under the question mark? Good luck!",
     LabelKeys::questionTileTip},
    {"LightningTip", TutorialsType::LightningTileTip, "Lightning strike!", LabelKeys::lightningTileTip},
    {"PuzzleTip", TutorialsType::Puzzle, "", LabelKeys::tutorial},
}};

// A popup that closes through its animation, and its panel.
template <class End>
End& ClosingPopup(SceneKit& kit, GameObject& canvas, const std::string& name) {
  GameObject& popup = kit.Popup(name, canvas, kPanelSize, SceneKit::WhileOpen::playPauses);
  // The callers find the panel again through end.popup, so that reference has to be set by the
  // time the end behaviour is returned.
  auto& end = AddClosingAnim<End>(popup, name);
  GameObject& panel = *popup.FindChild("Panel");
  kit.Localize(kit.Text("Title", panel, "Tutorial", kTitleAt, kTitleSize, kTitleFont), LabelKeys::tutorial)
      .SetColor(SceneKit::kPanelInk);
  return end;
}

// Returns the label so that the caller can either localize it or, when it was built empty, store
// it for the Tutorials component to fill.
engine::Text& Description(SceneKit& kit, GameObject& panel, const std::string& text, Vec2 at = kDescriptionAt) {
  engine::Text& label = kit.Text("Description", panel, text, at, kDescriptionSize, kDescriptionFont);
  label.SetColor(SceneKit::kPanelInk);
  return label;
}

// "Got it!": the popup's close through its end behaviour (the most specific).
GameObject& GotIt(SceneKit& kit, GameObject& panel, const std::string& name, PopupEndAnim& end) {
  // The handle has the base type, so this serves the onboarding popup's TutorialPopupEndAnim as
  // well as the plain PopupEndAnim of the others.
  engine::Button& button = kit.Button(name, panel, "ui/buttonGreen", "Got it!", kButtonAt, kButtonSize,
                                      [handle = engine::Handle<PopupEndAnim>(end)] {
                                        if (handle) handle->CloseButtonClicked();
                                      });
  kit.Localize(button, LabelKeys::gotIt);
  return button.gameObject();
}

// The four basics share a single popup here, unlike the tips: pictures and buttons are stacked at
// one place each, and one description serves them all.
void BuildOnboardingPopup(SceneKit& kit, GameObject& canvas, Tutorials& tutorials, SpecialButtons& boosters) {
  auto& end = ClosingPopup<TutorialPopupEndAnim>(kit, canvas, "OnboardingTutorial");
  // Only the onboarding popup has an end behaviour that needs the boosters, which is why it uses a
  // type of its own.
  end.speicalButtonsScript = boosters;
  GameObject& panel = *end.popup->FindChild("Panel");
  for (std::size_t i = 0; i < Tutorials::kBasic; ++i) {
    tutorials.onboardingPopups[i] =
        TutorialPictures::Build(panel, std::string("Onboarding") + kBasicNames[i] + "Popup", kBasic[i]);
    tutorials.onboardingPopups[i]->SetLocalPosition(kPictureAt);
    // The four buttons lie on the same spot and close the same popup. They are stored one by one
    // under the index of their tutorial.
    tutorials.onboardingButtons[i] = GotIt(kit, panel, std::string("Onboarding") + kBasicNames[i] + "Button", end);
  }
  tutorials.OnboardingTutorialDescription = Description(kit, panel, "");
  tutorials.OnboardingTutorialMainObject = end.popup;
}

// Index i ties an entry of kTipPopups to its button and popup in Tutorials, so the table's order
// is also the order of those arrays.
void BuildTipPopups(SceneKit& kit, GameObject& canvas, Tutorials& tutorials) {
  for (std::size_t i = 0; i < Tutorials::kTips; ++i) {
    const TipPopup& tip = kTipPopups[i];
    auto& end = ClosingPopup<PopupEndAnim>(kit, canvas, tip.name);
    GameObject& panel = *end.popup->FindChild("Panel");
    TutorialPictures::Build(panel, "Picture", tip.type).SetLocalPosition(kPictureAt);
    // Tests the first character: an empty text ends right there, and no label is made.
    if (*tip.english) kit.Localize(Description(kit, panel, tip.english), tip.text);
    tutorials.tipButtons[i] = GotIt(kit, panel, "GotItButton", end);
    tutorials.tipPopups[i] = end.popup;
  }
}

// Like the onboarding popup it stacks the four basic pictures, but it has a single close button
// and a row for turning the pages.
void BuildViewer(SceneKit& kit, GameObject& canvas, Tutorials& tutorials) {
  auto& end = ClosingPopup<PopupEndAnim>(kit, canvas, "TutorialViewer");
  GameObject& panel = *end.popup->FindChild("Panel");
  for (std::size_t i = 0; i < Tutorials::kBasic; ++i) {
    tutorials.tutorialPictures[i] = TutorialPictures::Build(panel, std::string("Tutorial") + kBasicNames[i], kBasic[i]);
    tutorials.tutorialPictures[i]->SetLocalPosition(kViewerPictureAt);
  }
  tutorials.TutorialDescription = Description(kit, panel, "", kViewerDescriptionAt);
  engine::Handle<Tutorials> handle(tutorials);
  // As large as the panel and centred on it, so places inside it are the same as in the panel.
  // Arrows and page text can be shown or hidden together through this one object.
  GameObject& pagination = kit.Object("Pagination", panel, {0, 0}, kPanelSize);
  // The height is taken from the page text, so moving that text moves both arrows with it.
  kit.Button("LeftButton", pagination, "ui/buttonRound", "<", {-kArrowX, kPageTextAt.y}, kArrowSize,
             [handle] { if (handle) handle->PaginationLeftButtonClicked(); });
  kit.Button("RightButton", pagination, "ui/buttonRound", ">", {kArrowX, kPageTextAt.y}, kArrowSize,
             [handle] { if (handle) handle->PaginationRightButtonClicked(); });
  // A start text for the first of the four basics; the label is passed on below for the pages that
  // follow.
  engine::Text& page = kit.Text("PageText", pagination, "1/4", kPageTextAt, kPageTextSize, kPageFont);
  page.SetColor(SceneKit::kPanelInk);
  tutorials.TutorialPagination = pagination;
  tutorials.TutorialPaginationText = page;
  tutorials.viewerCloseButton = GotIt(kit, panel, "CloseButton", end);
  tutorials.TutorialMainObject = end.popup;
}

}  // namespace

// The scene's hand, generator and languages are stored in the component before the popups are
// built, while the boosters go just to the onboarding popup.
TutorialPopups BuildTutorialPopups(SceneKit& kit, GameObject& canvas, Hand& hand, SpecialButtons& boosters,
                                   LevelGenerator& generator, Languages& languages) {
  auto& tutorials = kit.Object("Tutorials", canvas).AddComponent<Tutorials>();
  tutorials.handScript = hand;
  tutorials.generatorScript = generator;
  tutorials.languagesScript = languages;
  engine::Handle<Tutorials> handle(tutorials);
  engine::Button& help = kit.Button("TutorialButton", canvas, "ui/buttonRound", "?", kHelpAt, kHelpSize,
                                    [handle] { if (handle) handle->TutorialButtonClicked(); });
  // The button call takes no font size, so it is set afterwards on the label. This relies on the
  // kit giving the button a child named Label with a Text on it.
  help.gameObject().FindChild("Label")->GetComponent<engine::Text>()->SetFontSize(kHelpFont);
  // Built after the help button on the same canvas, so the popups are drawn above it, and the
  // onboarding and tip popups above the viewer.
  BuildViewer(kit, canvas, tutorials);
  BuildOnboardingPopup(kit, canvas, tutorials, boosters);
  BuildTipPopups(kit, canvas, tutorials);
  return {tutorials};
}

}  // namespace tritile
