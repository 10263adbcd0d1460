#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/animation/AnimatorController.h"

namespace engine::testing {

// Receives animation events by name and writes each call into a shared
// journal, so a test reads which events fired, in which order and frame.
class EventJournal : public Component {
 public:
  explicit EventJournal(std::vector<std::string>& lines) : lines_(lines) {}

  // Notes `name` on each call, then runs `then` (a handler with a side
  // effect: destroying, disabling, setting a parameter).
  void Listen(const std::string& name, std::function<void()> then = {}) {
    if (std::find(names_.begin(), names_.end(), name) == names_.end()) names_.push_back(name);
    On(name, [this, name, then = std::move(then)] {
      lines_.push_back(name);
      if (then) then();
    });
  }
  // Listens to every event of the controller's clips that has no handler yet.
  void ListenToAll(const AnimatorController& controller) {
    for (int s = 0; s < controller.stateCount(); ++s) {
      for (const AnimationEvent& e : controller.state(s).clip->events()) {
        if (std::find(names_.begin(), names_.end(), e.function) == names_.end()) Listen(e.function);
      }
    }
  }

 private:
  std::vector<std::string>& lines_;
  std::vector<std::string> names_;
};

}  // namespace engine::testing
