/*
 * Adds the requirements under which a transition may be taken, as chained calls. Names are turned
 * into indexes at once, so the parameter has to be in the controller by then. Conditions add up:
 * all of them must hold, along with the exit time if set.
 */
#include "engine/animation/AnimatorTransition.h"

#include <stdexcept>
#include <string>

#include "engine/animation/AnimatorController.h"

namespace engine {

AnimatorTransition& AnimatorTransition::WhenBool(std::string_view parameter, bool value) {
  return Add(parameter, ParameterType::Bool, IntCompare::Equals, value ? 1 : 0);
}

AnimatorTransition& AnimatorTransition::WhenInt(std::string_view parameter, IntCompare compare,
                                                int value) {
  return Add(parameter, ParameterType::Int, compare, value);
}

// AnimatorCondition::Holds tests a trigger for non-zero only and reads neither Equals nor the 1.
AnimatorTransition& AnimatorTransition::WhenTrigger(std::string_view parameter) {
  return Add(parameter, ParameterType::Trigger, IntCompare::Equals, 1);
}

AnimatorTransition& AnimatorTransition::AfterClipEnds() {
  hasExitTime_ = true;
  return *this;
}

// Matters for any-state transitions only; those from a named state may return to it anyway.
AnimatorTransition& AnimatorTransition::AllowReentry() {
  allowsReentry_ = true;
  return *this;
}

AnimatorTransition& AnimatorTransition::Add(std::string_view parameter, ParameterType type,
                                            IntCompare compare, int value) {
  int index = owner_->FindParameter(parameter);
  if (index < 0 || owner_->parameters()[static_cast<std::size_t>(index)].type != type) {
    throw std::invalid_argument("controller " + owner_->name() + ": no parameter \"" +
                                std::string(parameter) + "\" of that type");
  }
  conditions_.push_back({index, type, compare, value});
  return *this;
}

}  // namespace engine
