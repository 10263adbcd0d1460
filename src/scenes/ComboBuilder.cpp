#include "scenes/ComboBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "scenes/SlotBarBuilder.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kAt{SlotBar::kAt.x, SlotBar::kAt.y + 170};
constexpr Vec2 kSize{400, 150};
constexpr Vec2 kPlateSize{250, 132};
constexpr Vec2 kTextSize{250, 150};
constexpr float kFont = 112;
// Gold over the renderer's dark outline (the "outlined" font role).
constexpr engine::Color kInk{1.0f, 0.84f, 0.31f, 1.0f};
constexpr const char* kOutlinedRole = "outlined";

// The display's size over one step of the combo: from small it overshoots
// quickly and settles, so every new group is felt.
std::vector<engine::Keyframe<float>> Pop(float overshoot, float settle) {
  return {{0.0f, 0.3f}, {0.09f, overshoot}, {0.18f, settle - (overshoot - settle) * 0.3f}, {0.28f, settle}};
}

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
    // The first group only opens the combo's time: nothing shows yet.
    for (int n = 1; n <= 9; ++n) {
      auto show = std::make_shared<engine::AnimationClip>("Combo" + std::to_string(n), 1.2f);
      const auto size = n == 1 ? std::vector<engine::Keyframe<float>>{{0, 0.0f}} : Pop(1.35f, 1.0f);
      show->AddTrack("", engine::AnimatedProperty::ScaleX, size);
      show->AddTrack("", engine::AnimatedProperty::ScaleY, size);
      show->AddEvent(1.2f, "ResetComboIndex");
      c->AddState("Combo" + std::to_string(n), show);
      c->AddAnyStateTransition("Combo" + std::to_string(n))
          .WhenInt("ComboIndex", engine::IntCompare::Equals, n);
    }
    auto max = std::make_shared<engine::AnimationClip>("Max", 1.4f);
    max->AddTrack("", engine::AnimatedProperty::ScaleX, Pop(1.6f, 1.15f));
    max->AddTrack("", engine::AnimatedProperty::ScaleY, Pop(1.6f, 1.15f));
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
  engine::Text& number = kit.Text("ComboText", combo, "x2", {0, 0}, kTextSize, kFont);
  number.SetFontRole(kOutlinedRole);
  number.SetColor(kInk);
  auto& animator = combo.AddComponent<engine::Animator>(ComboController());
  auto& end = combo.AddComponent<ComboEndAnim>();
  return {combo, animator, end};
}

}  // namespace tritile
