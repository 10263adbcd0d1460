/*
 * Builds animator controllers in code: each method makes its clips, adds them as states and, where
 * there are several, links them by flags, triggers or the end of a clip. Scale tracks come in
 * pairs with the same keys for X and Y, which keeps the proportions. The popup clips move "Panel",
 * while the others use an empty target name. Nothing is cached, so every call makes a new
 * controller.
 */
#include "presentation/popups/PopupClips.h"

#include "engine/animation/AnimationClip.h"

namespace tritile {

using engine::AnimatedProperty;
using engine::AnimationClip;

std::shared_ptr<const engine::AnimatorController> PopupClips::Controller(const Spec& spec) {
  auto c = std::make_shared<engine::AnimatorController>(spec.name);
  auto open = std::make_shared<AnimationClip>(spec.name + "Open", spec.openSeconds);
  for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
    // Overshoots before settling: with openSeconds at 0.5 the panel grows from 0.6 to 1.06 at 0.35
    // s and is back to 1 at 0.5 s.
    open->AddTrack("Panel", axis, {{0, 0.6f}, {spec.openSeconds * 0.7f, 1.06f}, {spec.openSeconds, 1.0f}});
  }
  if (!spec.openEndEvent.empty()) open->AddEvent(spec.openSeconds, spec.openEndEvent);
  c->AddState("Open", open);
  // Has no tracks; it gives the open popup a state to stay in until a close flag is set.
  auto shown = std::make_shared<AnimationClip>(spec.name + "Shown", 1.0f, true);
  c->AddState("Shown", shown);
  c->AddTransition("Open", "Shown").AfterClipEnds();
  // Each flag names its bool and its close state alike, so flags must differ from each other and
  // from "Open" and "Shown".
  for (const auto& [flag, event] : spec.closeFlagsAndEvents) {
    c->AddBool(flag);
    auto close = std::make_shared<AnimationClip>(spec.name + flag, kCloseSeconds);
    for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
      close->AddTrack("Panel", axis, {{0, 1.0f}, {kCloseSeconds, 0.2f}});
    }
    if (!event.empty()) close->AddEvent(kCloseSeconds, event);
    c->AddState(flag, close);
    // Leaving from any state lets a popup close while it is still opening.
    c->AddAnyStateTransition(flag).WhenBool(flag, true);
  }
  return c;
}

std::shared_ptr<const engine::AnimatorController> PopupClips::PinSwing(float halfWidth, float period) {
  auto c = std::make_shared<engine::AnimatorController>("PinSwing");
  auto swing = std::make_shared<AnimationClip>("PinSwing", period, true);
  // Starts and ends in the centre, so the loop joins without a jump. A halfWidth of 100 and a
  // period of 2 give 100 at 0.5 s and -100 at 1.5 s.
  swing->AddTrack("", AnimatedProperty::PositionX,
                  {{0, 0}, {period * 0.25f, halfWidth}, {period * 0.75f, -halfWidth}, {period, 0}});
  c->AddState("Swing", swing);
  return c;
}

std::shared_ptr<const engine::AnimatorController> PopupClips::Pulse() {
  auto c = std::make_shared<engine::AnimatorController>("Pulse");
  auto pulse = std::make_shared<AnimationClip>("Pulse", 0.9f, true);
  for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
    pulse->AddTrack("", axis, {{0, 1.0f}, {0.45f, 1.12f}, {0.9f, 1.0f}});
  }
  c->AddState("Pulse", pulse);
  return c;
}

std::shared_ptr<const engine::AnimatorController> PopupClips::PopOnTrigger(const std::string& trigger) {
  auto c = std::make_shared<engine::AnimatorController>("PopOn" + trigger);
  c->AddTrigger(trigger);
  auto rest = std::make_shared<AnimationClip>("Rest", 0.1f, true);
  auto pop = std::make_shared<AnimationClip>("Pop", 0.4f);
  for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
    pop->AddTrack("", axis, {{0, 1.0f}, {0.15f, 1.35f}, {0.4f, 1.0f}});
  }
  c->AddState("Rest", rest);
  c->AddState("Pop", pop);
  // Can start from any state, so the trigger is not tied to "Rest".
  c->AddAnyStateTransition("Pop").WhenTrigger(trigger);
  c->AddTransition("Pop", "Rest").AfterClipEnds();
  return c;
}

std::shared_ptr<const engine::AnimatorController> PopupClips::ShowOnFlag(const std::string& flag) {
  auto c = std::make_shared<engine::AnimatorController>("ShowOn" + flag);
  c->AddBool(flag);
  auto hidden = std::make_shared<AnimationClip>("Hidden", 0.1f, true);
  // Hides by a scale of 0, held by a single key, so the object itself need not be deactivated.
  for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) hidden->AddTrack("", axis, {{0, 0}});
  auto show = std::make_shared<AnimationClip>("Show", 0.25f);
  for (auto axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
    show->AddTrack("", axis, {{0, 0}, {0.18f, 1.1f}, {0.25f, 1.0f}});
  }
  c->AddState("Hidden", hidden);
  c->AddState("Show", show);
  // The only transition here: clearing the flag later does not lead back to "Hidden".
  c->AddTransition("Hidden", "Show").WhenBool(flag, true);
  return c;
}

}  // namespace tritile
