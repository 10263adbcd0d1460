#include "engine/ApplicationFocus.h"

#include <algorithm>
#include <utility>

#include "engine/Component.h"
#include "engine/World.h"

namespace engine {

ApplicationFocus& ApplicationFocus::Of(World& world) {
  return world.System<ApplicationFocus>(FramePhase::Input);
}

void ApplicationFocus::Listen(Component& owner, std::function<void(bool)> listener) {
  listeners_.push_back({Handle<Component>(&owner), std::move(listener)});
}

void ApplicationFocus::Run(World&, float) {
  // A listener may report again; what it reports waits for the next frame.
  std::vector<bool> reports;
  reports.swap(queue_);
  for (const bool hasFocus : reports) Deliver(hasFocus);
}

void ApplicationFocus::Deliver(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
  // By index over the listeners there were: one that starts listening from
  // a call hears the next change.
  const std::size_t count = listeners_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (listeners_[i].owner && !listeners_[i].owner->isDestroying()) {
      const auto call = listeners_[i].call;
      call(hasFocus);
    }
  }
}

}  // namespace engine
