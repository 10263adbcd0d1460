#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A state of a controller: a name and the clip it plays.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
};

}  // namespace engine
