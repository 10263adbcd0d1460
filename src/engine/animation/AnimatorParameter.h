#pragma once

#include <string>

namespace engine {

enum class ParameterType {
  Bool,
  Int,
  Trigger,  // a bool that the transition using it clears
};

// A named input of an animator controller and the value every animator
// starts with (bools and triggers: 0 or 1).
struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  int defaultValue = 0;
};

}  // namespace engine
