#include "scenes/ComboBuilder.h"

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "scenes/SlotBarBuilder.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kAt{SlotBar::kAt.x, SlotBar::kAt.y + 150};
constexpr Vec2 kSize{400, 80};
constexpr Vec2 kPlateSize{230, 96};
constexpr Vec2 kTextSize{200, 80};
constexpr float kFont = 64;

std::shared_ptr<const engine::AnimatorController> ComboController() {
  static const auto controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("Combo");
    c->AddInteger("ComboIndex").AddTrigger("ComboMaxTrigger");
    auto hidden = std::make_shared<engine::AnimationClip>("Hidden", 0.0f);
    hidden->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 0.0f}});
    hidden->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 0.0f}});
    c->AddState("Hidden", hidden);
    // One state per combo step: an any-state transition never restarts the
    // state it leads to, so each new group moves the display on one step.
    for (int n = 1; n <= 9; ++n) {
      auto show = std::make_shared<engine::AnimationClip>("Combo" + std::to_string(n), 1.2f);
      show->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1.0f}});
      show->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 0.6f}, {0.15f, 1.1f}, {0.3f, 1.0f}});
      show->AddEvent(1.2f, "ResetComboIndex");
      c->AddState("Combo" + std::to_string(n), show);
      c->AddAnyStateTransition("Combo" + std::to_string(n))
          .WhenInt("ComboIndex", engine::IntCompare::Equals, n);
    }
    auto max = std::make_shared<engine::AnimationClip>("Max", 1.4f);
    max->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 0.6f}, {0.2f, 1.3f}, {0.4f, 1.1f}});
    max->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 0.6f}, {0.2f, 1.3f}, {0.4f, 1.1f}});
    max->AddEvent(1.4f, "ResetComboIndex");
    c->AddState("Max", max);
    c->AddAnyStateTransition("Max").WhenTrigger("ComboMaxTrigger").AllowReentry();
    c->AddAnyStateTransition("Hidden").WhenInt("ComboIndex", engine::IntCompare::Equals, 0);
    return c;
  }();
  return controller;
}

}  // namespace

Combo BuildCombo(SceneKit& kit, engine::GameObject& canvas) {
  engine::GameObject& combo = kit.Object("Combo", canvas, kAt, kSize);
  kit.Plate("Plate", combo, {0, 0}, kPlateSize);
  kit.Text("ComboText", combo, "x2", {0, 0}, kTextSize, kFont);
  auto& animator = combo.AddComponent<engine::Animator>(ComboController());
  auto& end = combo.AddComponent<ComboEndAnim>();
  return {combo, animator, end};
}

}  // namespace tritile
