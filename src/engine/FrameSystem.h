#pragma once

namespace engine {

class World;

// The fixed order of one frame. Systems plug into the phases marked (system);
// the others are the world's own.
//   Services (system) -> Input (system) -> Update -> DelayedTasks
//   -> Animation (system) -> Triggers (system) -> deferred destroys
//   -> scene load -> store commit
// Rendering happens outside World::Step, after it. Within a phase, systems
// run in the order they were first asked for.
enum class FramePhase { Services, Input, Animation, Triggers };

// A per-frame pass over the components that registered with it (animators,
// trigger areas, pointer input) or over a service that moves on in game
// time (ads).
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void Run(World& world, float dt) = 0;
};

}  // namespace engine
