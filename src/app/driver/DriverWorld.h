#pragma once

#include <functional>
#include <memory>

#include "engine/Services.h"
#include "engine/World.h"

namespace tritile {

// Called with every world the driver builds, once the game is set up in it:
// tests add systems that watch the play.
using WorldWatcher = std::function<void(engine::World&)>;

// The worlds of the headless driver: its session's own, and the fresh one
// each level of a sweep is played in. Both are built here, so a swept
// level meets exactly the game a session does.
class DriverWorld {
 public:
  // A fresh start of the game on `services` (which must outlive it), with
  // the ads running and the level scene's debug panel when `debug`.
  static std::unique_ptr<engine::World> Build(const engine::Services& services, bool debug,
                                              const WorldWatcher& watcher);
};

}  // namespace tritile
