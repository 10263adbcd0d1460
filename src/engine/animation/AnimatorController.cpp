/*
 * Builds the state machine's lists of parameters, states and transitions and looks them up by
 * name. Names are resolved to positions while building; parameters and states are only appended,
 * so a stored position keeps its meaning. States have to be added before a transition or the
 * default refers to them, because RequireState throws on a name it does not find.
 */
#include "engine/animation/AnimatorController.h"

#include <stdexcept>
#include <utility>

namespace engine {

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  return AddParameter(std::move(name), ParameterType::Bool, defaultValue ? 1 : 0);
}

AnimatorController& AnimatorController::AddInteger(std::string name, int defaultValue) {
  return AddParameter(std::move(name), ParameterType::Int, defaultValue);
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  return AddParameter(std::move(name), ParameterType::Trigger, 0);
}

AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type,
                                                     int defaultValue) {
  if (FindParameter(name) >= 0) {
    throw std::invalid_argument("controller " + name_ + ": parameter \"" + name + "\" twice");
  }
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name,
                                                 std::shared_ptr<const AnimationClip> clip) {
  if (FindState(name) >= 0) {
    throw std::invalid_argument("controller " + name_ + ": state \"" + name + "\" twice");
  }
  // Each state ends up with a clip, so an Animator can dereference it unchecked. This must come
  // before name is moved from on the next line.
  if (!clip) clip = std::make_shared<const AnimationClip>(name, 0.0f);
  states_.push_back({std::move(name), std::move(clip)});
  // Later states leave the default alone; it stays -1 only while there are no states.
  if (defaultState_ < 0) defaultState_ = 0;
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  defaultState_ = RequireState(name);
  return *this;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
  // Both names are resolved before anything is added, so an unknown one throws and leaves the list
  // unchanged.
  return transitions_.emplace_back(*this, RequireState(from), RequireState(to));
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
  return transitions_.emplace_back(*this, AnimatorTransition::kAnyState, RequireState(to));
}

int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::RequireState(std::string_view name) const {
  int index = FindState(name);
  if (index < 0) {
    throw std::invalid_argument("controller " + name_ + ": no state \"" + std::string(name) + "\"");
  }
  return index;
}

}  // namespace engine
