#pragma once

namespace engine {

class BoxTrigger2D;

// Implemented by a component that wants to hear about trigger contacts of
// the areas on its own object. A component opts in by deriving from both
// Component and TriggerListener; every such component on either object of a
// pair is told, the ones marked for destruction excepted.
//
// `other` is the partner's area; its object (and so its object layer) is
// `other.gameObject()`. The reference is only good for the call: keep a
// Handle if the partner is needed later.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;

  virtual void OnTriggerEnter2D(BoxTrigger2D& other) { (void)other; }
  virtual void OnTriggerExit2D(BoxTrigger2D& other) { (void)other; }
};

}  // namespace engine
