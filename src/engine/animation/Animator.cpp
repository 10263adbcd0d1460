/*
 * Runs a controller's state machine for one object. Advance loops over the frame's time: RunTo
 * moves the clip from event to event, Dispatch sends each one, and the returned Flow tells the
 * loop to go on, look at the state afresh or quit. Event handlers can call back into Play, the
 * setters or SetController in the middle of this, so state changes go through Enter or Rewind,
 * which raise epoch_ for Dispatch to compare.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/animation/AnimatorSystem.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rewind();
}

void Animator::Awake() {
  world().System<AnimatorSystem>(FramePhase::Animation).Register(*this);
}

void Animator::OnEnable() {
  world().System<AnimatorSystem>(FramePhase::Animation).Play(*this);
}

void Animator::OnDisable() {
  if (auto* system = world().FindSystem<AnimatorSystem>()) system->Pause(*this);
  // Still enabled means the object went inactive (hidden), not the animator
  // switched off: a hidden object starts over when it is shown again.
  if (enabled()) Rewind();
}

void Animator::OnDestroy() {
  if (auto* system = world().FindSystem<AnimatorSystem>()) system->Unregister(*this);
}

// Refills values_ with one default per parameter, since conditions index it by parameter position.
// Without a controller or states, state_ stays -1 and Advance returns at once. Both paths raise
// epoch_, so an event being dispatched notices the reset.
void Animator::Rewind() {
  values_.clear();
  state_ = -1;
  if (controller_) {
    values_.reserve(controller_->parameters().size());
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
    if (controller_->stateCount() > 0) {
      Enter(controller_->defaultState());
      return;
    }
  }
  time_ = 0.0f;
  nextEvent_ = 0;
  entryPending_ = false;
  ++epoch_;
}

// Only marks the time-0 events as due; Advance fires them later, so a transition taken inside
// Dispatch does not nest another run of events.
void Animator::Enter(int state) {
  state_ = state;
  time_ = 0.0f;
  nextEvent_ = 0;
  entryPending_ = true;
  ++epoch_;
}

bool Animator::Halted() const {
  return isDestroying() || !isActiveAndEnabled();
}

bool Animator::AtEnd(const AnimationClip& clip) const {
  return time_ >= clip.length() && nextEvent_ >= clip.events().size();
}

void Animator::Advance(float dt) {
  Handle<Animator> self(this);
  float remaining = dt * speed_;
  if (!std::isfinite(remaining) || remaining < 0.0f) remaining = 0.0f;
  int loops = 0;
  int entries = 0;
  while (true) {
    // A local owner: an event may swap the controller while its clip runs.
    std::shared_ptr<const AnimatorController> controller = controller_;
    if (!controller || state_ < 0) return;
    const AnimationClip& clip = *controller->state(state_).clip;

    if (entryPending_) {
      // entryPending_ is still true on this break, so the events of the state entered last wait
      // for the next pass.
      if (entries == kMaxStateEntriesPerFrame) break;
      ++entries;
      entryPending_ = false;
      if (RunTo(clip, 0.0f, remaining) == Flow::Stop) return;
      continue;
    }

    const bool atEnd = AtEnd(clip);
    // Tested before the wrap below, so an exit-time transition can leave a looping clip at the end
    // of a pass.
    if (TakeTransition(*controller, atEnd)) continue;
    if (atEnd) {
      if (!clip.looping() || remaining <= 0.0f || loops == kMaxLoopsPerFrame) break;
      ++loops;
      time_ = 0.0f;
      nextEvent_ = 0;
      if (RunTo(clip, 0.0f, remaining) == Flow::Stop) return;
      continue;
    }

    // Stops at the clip's end and keeps the rest in remaining: at 0.4 of a 0.5 clip with 0.3 left,
    // time_ becomes 0.5 and about 0.2 goes round the loop again.
    Flow flow = RunTo(clip, std::min(time_ + remaining, clip.length()), remaining);
    if (flow == Flow::Stop) return;
    if (flow == Flow::Continue && time_ < clip.length()) break;  // the frame is used up
  }
  if (!self || Halted() || !controller_ || state_ < 0) return;
  controller_->state(state_).clip->Sample(gameObject(), time_);
}

Animator::Flow Animator::RunTo(const AnimationClip& clip, float upTo, float& remaining) {
  // Fixed before the loop so that remaining can be worked out again at each event: from 0.2 with
  // 0.5 left the goal is 0.7, and an event at 0.3 leaves 0.4 for whatever state follows.
  const float goal = time_ + remaining;
  const auto& events = clip.events();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= upTo) {
    // Counted as fired before it is sent, so when a handler enters a state and nextEvent_ goes
    // back to 0, nothing here overwrites it.
    const AnimationEvent& event = events[nextEvent_++];
    time_ = std::max(time_, event.time);
    remaining = std::max(0.0f, goal - time_);
    if (Flow flow = Dispatch(event); flow != Flow::Continue) return flow;
  }
  time_ = std::max(time_, upTo);
  remaining = std::max(0.0f, goal - time_);
  return Flow::Continue;
}

Animator::Flow Animator::Dispatch(const AnimationEvent& event) {
  Handle<Animator> self(this);
  // Replaying the current state leaves state_ as it was; the raised epoch_ still shows it.
  const std::uint64_t epoch = epoch_;
  std::shared_ptr<const AnimatorController> controller = controller_;
  if (!gameObject().SendMessage(event.function, event.arg)) {
    Warn("animation event \"" + event.function + "\" has no receiver");
  }
  // The handler may have destroyed us, switched us off, hidden the object,
  // jumped to another state or set a parameter that leaves this one.
  if (!self || Halted()) return Flow::Stop;
  // Past this check controller_ is not null and state_ is the one whose event ran, which the next
  // line relies on.
  if (epoch_ != epoch || controller_ != controller) return Flow::Restart;
  if (TakeTransition(*controller_, AtEnd(*controller_->state(state_).clip))) return Flow::Restart;
  return Flow::Continue;
}

// A transition with neither exit time nor conditions passes at the first test.
bool Animator::Eligible(const AnimatorTransition& transition, bool atEnd) const {
  if (transition.hasExitTime() && !atEnd) return false;
  for (const AnimatorCondition& c : transition.conditions()) {
    if (!c.Holds(values_[static_cast<std::size_t>(c.parameter)])) return false;
  }
  return true;
}

bool Animator::TakeTransition(const AnimatorController& controller, bool atEnd) {
  const AnimatorTransition* chosen = nullptr;
  for (const AnimatorTransition& t : controller.transitions()) {
    if (t.from() != AnimatorTransition::kAnyState) continue;
    // Without this, a bool that stays true would re-enter the target at each test. Transitions
    // listed from the state itself, below, do not look at allowsReentry.
    if (t.to() == state_ && !t.allowsReentry()) continue;
    if (Eligible(t, atEnd)) {
      chosen = &t;
      break;
    }
  }
  if (!chosen) {
    for (const AnimatorTransition& t : controller.transitions()) {
      if (t.from() == state_ && Eligible(t, atEnd)) {
        chosen = &t;
        break;
      }
    }
  }
  if (!chosen) return false;
  // Only the taken transition uses up its triggers; those named only by other transitions stay
  // set.
  for (const AnimatorCondition& c : chosen->conditions()) {
    if (c.type == ParameterType::Trigger) values_[static_cast<std::size_t>(c.parameter)] = 0;
  }
  Enter(chosen->to());
  return true;
}

// The type must match too: SetBool on a trigger's name logs and gets -1.
int Animator::Slot(std::string_view name, ParameterType type) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0 || controller_->parameters()[static_cast<std::size_t>(index)].type != type) {
    Warn("no parameter \"" + std::string(name) + "\" of that type");
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Slot(name, ParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Slot(name, ParameterType::Bool);
  return i >= 0 && values_[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Slot(name, ParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)] = value;
}

int Animator::GetInteger(std::string_view name) const {
  int i = Slot(name, ParameterType::Int);
  return i >= 0 ? values_[static_cast<std::size_t>(i)] : 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = Slot(name, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = Slot(name, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)] = 0;
}

bool Animator::Play(std::string_view stateName) {
  int state = controller_ ? controller_->FindState(stateName) : -1;
  if (state < 0) {
    Warn("no state \"" + std::string(stateName) + "\"");
    return false;
  }
  Enter(state);
  return true;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return controller_ && state_ >= 0 ? controller_->state(state_).name : none;
}

// RunTo stops at the clip's length, so this stays within 0 to 1: 0.5 into a clip of 2 gives 0.25.
float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0.0f;
  float length = controller_->state(state_).clip->length();
  return length > 0.0f ? time_ / length : 1.0f;
}

void Animator::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["controller"] = controller_ ? controller_->name() : std::string();
  fields["state"] = currentStateName();
  fields["time"] = time_;
  fields["speed"] = speed_;
  if (!controller_) return;
  auto& parameters = fields["parameters"];
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const AnimatorParameter& p = controller_->parameters()[i];
    if (p.type == ParameterType::Int) {
      parameters[p.name] = values_[i];
    } else {
      parameters[p.name] = values_[i] != 0;
    }
  }
}

void Animator::Warn(const std::string& message) const {
  world().Log("[Warning] Animator on " + gameObject().Path() + ": " + message);
}

}  // namespace engine
