/*
 * Builds the home scene's start button as one pressable button with three child objects, one for
 * each look. The looks lie on top of each other, so one should be active at a time; the normal one
 * is left active and the other two are switched off. Handles to the looks and to the button's
 * image are returned.
 */
#include "scenes/StartButtonBuilder.h"

#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kAt{0, -420};
constexpr Vec2 kSize{560, 170};
constexpr Vec2 kNormalLabelSize{540, 150};
constexpr float kNormalLabelFont = 72;
// A badged look has its label moved up to make room for the badge.
constexpr Vec2 kBadgedLabelAt{0, 10};
constexpr Vec2 kBadgedLabelSize{540, 110};
constexpr float kBadgedLabelFont = 66;
// The badge covers y -80 to -30, ending 5 units above the button's lower edge at -85.
constexpr Vec2 kBadgeAt{0, -55};
constexpr Vec2 kHardBadgeSize{300, 50};
constexpr Vec2 kSuperHardBadgeSize{360, 50};
constexpr float kBadgeFont = 34;

}  // namespace

StartButton BuildStartButton(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  StartButton made;
  // The button's own label is empty because each look brings its text.
  engine::Button& start = kit.Button("StartButton", canvas, "ui/buttonGreen", "", kAt, kSize, {});
  start.AddMessage(controller, "HomeSceneStartButtonClicked");
  engine::GameObject& button = start.gameObject();
  // Only the green sprite is set here; the looks hold just texts, so another background has to be
  // set through this image.
  made.image = button.GetComponent<engine::Image>();

  engine::GameObject& normal = kit.Object("Normal", button, {0, 0}, kSize);
  kit.Localize(kit.Text("Label", normal, "Start", {0, 0}, kNormalLabelSize, kNormalLabelFont), LabelKeys::start)
      .SetColor(SceneKit::kGreenButtonInk);
  made.normal = normal;

  engine::GameObject& hard = kit.Object("Hard", button, {0, 0}, kSize);
  // The hard looks are deep red and purple buttons: white reads on them.
  kit.Text("Label", hard, "Start", kBadgedLabelAt, kBadgedLabelSize, kBadgedLabelFont);
  kit.Localize(kit.Text("Badge", hard, "Hard", kBadgeAt, kHardBadgeSize, kBadgeFont), LabelKeys::hard);
  hard.SetActive(false);
  made.hard = hard;

  engine::GameObject& superHard = kit.Object("SuperHard", button, {0, 0}, kSize);
  kit.Text("Label", superHard, "Start", kBadgedLabelAt, kBadgedLabelSize, kBadgedLabelFont);
  kit.Localize(kit.Text("Badge", superHard, "Super Hard", kBadgeAt, kSuperHardBadgeSize, kBadgeFont),
               LabelKeys::superHard);
  superHard.SetActive(false);
  made.superHard = superHard;
  return made;
}

}  // namespace tritile
