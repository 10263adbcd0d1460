#pragma once

#include <functional>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Handle.h"

namespace engine {

class Component;
class World;

// Whether the game's window has the player's attention. The platform
// reports each change (a window that gains or loses the keyboard focus, a
// page that is hidden or shown); components that must look at the clock
// again after a while away listen for it. Get it with
// ApplicationFocus::Of(world).
//
// A report is queued and delivered in the Input phase of the next
// World::Step, before any Update, like a press: listeners hear it inside
// the frame loop, in the order they started listening. A report of the
// state already held is dropped (a platform may say one change twice).
// A listener is forgotten when its component is destroyed.
class ApplicationFocus : public FrameSystem {
 public:
  static ApplicationFocus& Of(World& world);

  void Report(bool hasFocus) { queue_.push_back(hasFocus); }
  bool hasFocus() const { return hasFocus_; }

  void Listen(Component& owner, std::function<void(bool hasFocus)> listener);

  void Run(World& world, float dt) override;

 private:
  struct Listener {
    Handle<Component> owner;
    std::function<void(bool)> call;
  };

  void Deliver(bool hasFocus);

  std::vector<bool> queue_;
  std::vector<Listener> listeners_;
  bool hasFocus_ = true;
};

}  // namespace engine
