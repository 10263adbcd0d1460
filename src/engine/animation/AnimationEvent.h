#pragma once

#include <string>

#include "engine/EventArg.h"

namespace engine {

// A call made by a clip at a moment of its time: the animator sends
// `function` (with `arg`) to its own object via GameObject::SendMessage.
struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  EventArg arg;
};

}  // namespace engine
