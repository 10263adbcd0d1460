#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

class AnimatorController;

// A way out of a state (or out of any state) into another, taken when all
// its conditions hold. Built through AnimatorController::AddTransition and
// AddAnyStateTransition, then refined with the When... methods:
//   controller.AddTransition("Idle", "Fly").WhenBool("IsFlying", true);
// A parameter of the wrong name or type throws std::invalid_argument: a
// controller is built by code, and a typo there must fail loudly at once.
class AnimatorTransition {
 public:
  static constexpr int kAnyState = -1;

  AnimatorTransition(const AnimatorController& owner, int from, int to)
      : owner_(&owner), from_(from), to_(to) {}

  AnimatorTransition& WhenBool(std::string_view parameter, bool value);
  AnimatorTransition& WhenInt(std::string_view parameter, IntCompare compare, int value);
  AnimatorTransition& WhenTrigger(std::string_view parameter);
  // Leaves only once the state's clip has played to its end (a looping clip:
  // at the end of a loop), and only then tests the conditions.
  AnimatorTransition& AfterClipEnds();
  // An any-state transition ignores the state it leads to while that state
  // is playing, or a bool condition would restart it every frame. This lets
  // it restart the state anyway.
  AnimatorTransition& AllowReentry();

  int from() const { return from_; }
  int to() const { return to_; }
  const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
  bool hasExitTime() const { return hasExitTime_; }
  bool allowsReentry() const { return allowsReentry_; }

 private:
  AnimatorTransition& Add(std::string_view parameter, ParameterType type, IntCompare compare,
                          int value);

  const AnimatorController* owner_;
  int from_;
  int to_;
  std::vector<AnimatorCondition> conditions_;
  bool hasExitTime_ = false;
  bool allowsReentry_ = false;
};

}  // namespace engine
