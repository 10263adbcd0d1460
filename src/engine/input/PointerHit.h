#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {

// Where a press at a point goes, as decided by PointerInput::Raycast.
struct PointerHit {
  enum class Outcome {
    Missed,     // no raycast target under the point
    Unhandled,  // a target caught it but nothing on it or above it handles presses
    Swallowed,  // the nearest handler is a non-interactable button, or is under
                // a canvas group with interaction off, or the press fell on an
                // open modal away from its buttons
    Delivered,  // `receiver` takes it
  };

  Outcome outcome = Outcome::Missed;
  // The topmost raycast target under the point.
  Handle<GameObject> target;
  // The object (target or one of its ancestors) whose Button or PointerTarget
  // is nearest to the target, or the modal that swallowed the press; empty
  // when nothing handles the press.
  Handle<GameObject> receiver;
};

}  // namespace engine
