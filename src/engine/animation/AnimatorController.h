#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorState.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// The data of a state machine: parameters, states with their clips and the
// transitions between them. It holds no per-object state, so one controller
// (held by shared_ptr<const>) serves every tile of a level; each Animator
// keeps its own current state, time and parameter values.
//
// Transitions are tested in this order: the any-state ones, then those of
// the current state, each group in the order they were added; the first
// whose conditions hold is taken.
//
// Wrong names (an unknown state, a duplicate name) throw
// std::invalid_argument while building.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
  // Transitions point back at their controller to resolve names.
  AnimatorController(const AnimatorController&) = delete;
  AnimatorController& operator=(const AnimatorController&) = delete;

  const std::string& name() const { return name_; }

  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddInteger(std::string name, int defaultValue = 0);
  AnimatorController& AddTrigger(std::string name);
  // The first state added is the default one. A null clip plays as an empty
  // clip of length 0.
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  AnimatorController& SetDefaultState(std::string_view name);
  // The returned transition stays valid while the controller lives.
  AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
  AnimatorTransition& AddAnyStateTransition(std::string_view to);

  int FindState(std::string_view name) const;      // -1 when unknown
  int FindParameter(std::string_view name) const;  // -1 when unknown
  int stateCount() const { return static_cast<int>(states_.size()); }
  const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
  int defaultState() const { return defaultState_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

 private:
  AnimatorController& AddParameter(std::string name, ParameterType type, int defaultValue);
  int RequireState(std::string_view name) const;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  std::deque<AnimatorTransition> transitions_;  // deque: references stay valid
  int defaultState_ = -1;
};

}  // namespace engine
