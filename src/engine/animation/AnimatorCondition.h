#pragma once

#include "engine/animation/AnimatorParameter.h"

namespace engine {

enum class IntCompare { Equals, NotEquals, Greater, Less };

// One test of a transition on one parameter of the controller.
//  - Bool: the parameter equals `value` (0 or 1).
//  - Int: parameter <compare> `value`.
//  - Trigger: the trigger is set.
struct AnimatorCondition {
  int parameter = -1;  // index into the controller's parameters
  ParameterType type = ParameterType::Bool;
  IntCompare compare = IntCompare::Equals;
  int value = 0;

  bool Holds(int current) const {
    switch (type) {
      case ParameterType::Bool:
        return (current != 0) == (value != 0);
      case ParameterType::Trigger:
        return current != 0;
      case ParameterType::Int:
        switch (compare) {
          case IntCompare::Equals:
            return current == value;
          case IntCompare::NotEquals:
            return current != value;
          case IntCompare::Greater:
            return current > value;
          case IntCompare::Less:
            return current < value;
        }
    }
    return false;
  }
};

}  // namespace engine
