#include "scenes/home/HomeNavigatorBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/ParticleEffect.h"
#include "home/HomeNavigater.h"
#include "presentation/localization/LabelKeys.h"

namespace tritile {
namespace {

using engine::Vec2;

// The bar fills the bottom of the screen, from y -960 to -760.
constexpr Vec2 kBarAt{0, -860};
constexpr Vec2 kBarSize{1080, 200};
constexpr float kTabWidth = 216;
constexpr Vec2 kTabSize{kTabWidth, 200};
constexpr Vec2 kGlowAt{0, 22};
constexpr Vec2 kGlowSize{190, 190};
constexpr Vec2 kIconAt{0, 24};
constexpr Vec2 kIconSize{116, 116};
constexpr Vec2 kLabelAt{0, -62};
constexpr Vec2 kLabelSize{210, 56};
constexpr float kLabelFont = 32;
constexpr engine::Color kLabelInk{0.42f, 0.25f, 0.12f, 1};

// The open tab's symbol rises and grows on its disc of light.
constexpr float kRaisedScale = 1.18f;
constexpr float kRaisedLift = 14;
constexpr float kRiseSeconds = 0.15f;

std::shared_ptr<const engine::AnimationClip> TabClip(const char* name, float length, float scaleFrom, float scaleTo,
                                                     float liftFrom, float liftTo, float glowFrom, float glowTo) {
  auto clip = std::make_shared<engine::AnimationClip>(name, length);
  clip->AddTrack("Icon", engine::AnimatedProperty::ScaleX, {{0, scaleFrom}, {length, scaleTo}});
  clip->AddTrack("Icon", engine::AnimatedProperty::ScaleY, {{0, scaleFrom}, {length, scaleTo}});
  clip->AddTrack("Icon", engine::AnimatedProperty::PositionY, {{0, kIconAt.y + liftFrom}, {length, kIconAt.y + liftTo}});
  clip->AddTrack("Glow", engine::AnimatedProperty::Alpha, {{0, glowFrom}, {length, glowTo}});
  return clip;
}

// A tab rests until it is opened, rises, and sinks back when another tab
// opens; a tab that was never open does not move at the scene's start.
std::shared_ptr<const engine::AnimatorController> TabController() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("NavigatorTab");
    c->AddBool("IsClicked");
    c->AddState("TabRest", TabClip("TabRest", 0, 1, 1, 0, 0, 0, 0));
    c->AddState("TabRaised", TabClip("TabRaised", kRiseSeconds, 1, kRaisedScale, 0, kRaisedLift, 0, 1));
    c->AddState("TabLowered", TabClip("TabLowered", kRiseSeconds, kRaisedScale, 1, kRaisedLift, 0, 1, 0));
    c->SetDefaultState("TabRest");
    c->AddTransition("TabRest", "TabRaised").WhenBool("IsClicked", true);
    c->AddTransition("TabLowered", "TabRaised").WhenBool("IsClicked", true);
    c->AddTransition("TabRaised", "TabLowered").WhenBool("IsClicked", false);
    return c;
  }();
  return controller;
}

struct TabSpec {
  const char* name;
  const char* icon;
  const char* message;
  StringKey label;
  const char* english;
};

engine::GameObject& Tab(SceneKit& kit, engine::GameObject& bar, engine::GameObject& controller, const TabSpec& spec,
                        int index) {
  const float x = (static_cast<float>(index) - 2.0f) * kTabWidth;
  engine::Button& button = kit.Button(spec.name, bar, "", "", {x, 0}, kTabSize, {});
  button.AddMessage(controller, spec.message);
  engine::GameObject& tab = button.gameObject();
  // The tab draws only its symbol and label, and those take its presses.
  tab.GetComponent<engine::Image>()->SetEnabled(false);
  kit.Image("Glow", tab, "nav/tabGlow", kGlowAt, kGlowSize).SetColor({1, 1, 1, 0});
  engine::Image& icon = kit.Image("Icon", tab, spec.icon, kIconAt, kIconSize, true);
  icon.SetPreserveAspect(true);
  engine::Text& label = kit.Text("Label", tab, spec.english, kLabelAt, kLabelSize, kLabelFont);
  kit.Localize(label, spec.label).SetColor(kLabelInk);
  label.SetRaycastTarget(true);
  tab.AddComponent<engine::Animator>(TabController());
  return tab;
}

}  // namespace

void BuildHomeNavigator(SceneKit& kit, engine::GameObject& canvas, engine::GameObject& controller) {
  engine::World& world = canvas.world();
  auto* navigater = controller.GetComponent<HomeNavigater>();
  if (!navigater) navigater = &controller.AddComponent<HomeNavigater>();

  engine::GameObject& bar = kit.Object("Navigator", canvas, kBarAt, kBarSize);
  kit.Image("Back", bar, "nav/bar", {0, 0}, kBarSize, true);
  const TabSpec specs[HomeNavigater::tabCount] = {
      {"MakeupTab", "nav/makeup", "OpenMakeupTab", LabelKeys::dressUp, "Dress Up"},
      {"ChallengeTab", "nav/challenge", "OpenChallengeTab", LabelKeys::challenge, "Challenge"},
      {"HomeTab", "nav/home", "OpenHomeTab", LabelKeys::home, "Home"},
      {"MilestoneTab", "nav/milestone", "OpenMilestoneTab", LabelKeys::milestone, "Milestone"},
      {"AlbumTab", "nav/album", "OpenAlbumTab", LabelKeys::album, "Album"},
  };
  engine::GameObject* tabs[HomeNavigater::tabCount] = {};
  for (int i = 0; i < HomeNavigater::tabCount; ++i) {
    tabs[i] = &Tab(kit, bar, controller, specs[i], i);
    navigater->tabAnimators[static_cast<std::size_t>(i)] = tabs[i]->GetComponent<engine::Animator>();
  }

  // The locked challenge tab: the symbol greyed under a padlock. The unlock
  // spotlight of the popup sequence lights the tab when it opens.
  engine::GameObject& challengeTab = *tabs[HomeNavigater::challengeTab];
  engine::GameObject& locked = kit.Object("Locked", challengeTab, {0, 0}, kTabSize);
  kit.Image("Shade", locked, "nav/challenge", kIconAt, kIconSize).SetColor({0.35f, 0.32f, 0.3f, 0.75f});
  kit.Image("Padlock", locked, "ui/lock", {40, -4}, {70, 70}).SetPreserveAspect(true);
  locked.SetActive(false);
  engine::GameObject& spotlight = kit.Image("Spotlight", challengeTab, "nav/tabGlow", kGlowAt, {260, 260}).gameObject();
  spotlight.SetActive(false);

  engine::GameObject& albumTab = *tabs[HomeNavigater::albumTab];
  engine::GameObject& newMark = kit.Image("NewMark", albumTab, "ui/countBadge", {62, 72}, {50, 50}).gameObject();
  kit.Text("Mark", newMark, "!", {0, 0}, {50, 50}, 36);
  newMark.SetActive(false);

  // The milestone card: how far the current milestone has come.
  engine::GameObject& milestoneTab = *tabs[HomeNavigater::milestoneTab];
  // It lies under the flag, in place of the label's upper half, which
  // moves down a little to leave it room.
  kit.Image("Card", milestoneTab, "ui/barBack", {0, -44}, {150, 28});
  engine::Image& cardBar = kit.Image("CardBar", milestoneTab, "ui/barFill", {0, -44}, {150, 28});
  cardBar.SetFillMethod(engine::FillMethod::Horizontal);
  cardBar.SetFillAmount(0);
  engine::Text& cardText = kit.Text("CardText", milestoneTab, "0/10", {0, -44}, {150, 28}, 22);
  milestoneTab.Find("Label")->SetLocalPosition({0, -78});

  std::array<engine::GameObject*, 2> stars{};
  const char* starNames[] = {"StarsLeft", "StarsRight"};
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& object = kit.Object(starNames[i], bar, {i == 0 ? -300.0f : 300.0f, 110}, {240, 80});
    auto& effect = object.AddComponent<engine::ParticleEffect>("homeStars");
    effect.SetDuration(0.6f);
    object.SetActive(false);
    stars[static_cast<std::size_t>(i)] = &object;
  }

  // In place of the bar when the player came from a level to look at the
  // album: one button back to that level.
  engine::GameObject& backBar = kit.Object("BackToGameBar", canvas, kBarAt, kBarSize);
  kit.Image("Back", backBar, "nav/bar", {0, 0}, kBarSize, true);
  engine::Button& back = kit.Button("BackButton", backBar, "ui/buttonGreen", "Back", {0, 10}, {480, 140}, {});
  kit.Localize(back, LabelKeys::back);
  back.AddMessage(controller, "HomeSceneStartButtonClicked");
  backBar.SetActive(false);

  navigater->navigatorBar = bar;
  navigater->backToGameBar = backBar;
  navigater->challengeTabLocked = locked;
  navigater->albumNewMark = newMark;
  navigater->milestoneCardBar = cardBar;
  navigater->milestoneCardText = cardText;
  navigater->starParticles = {stars[0], stars[1]};
  if (engine::GameObject* milestones = world.Find("Canvas/MilestonePage")) navigater->milestonePage = *milestones;
}

}  // namespace tritile
