#pragma once

namespace engine {

// For components outside the UI that take presses, such as board tiles. Mix
// it into a Component: the object's rectangle (GameObject::WorldRect) then
// catches presses like a raycast-target image, and OnPointerDown runs when a
// press lands on it or on a child that has no handler of its own.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPointerDown() = 0;

 protected:
  PointerTarget() = default;
  PointerTarget(const PointerTarget&) = default;
  PointerTarget& operator=(const PointerTarget&) = default;
};

}  // namespace engine
