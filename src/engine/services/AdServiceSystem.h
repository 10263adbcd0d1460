#pragma once

#include "engine/FrameSystem.h"

namespace engine {

// Moves the world's ad service on in game time, so ads load and count down
// while the game plays and their notifications arrive inside the frame,
// before input and before anything of the game runs. Whoever sets up a
// world that shows ads registers it with
// world.System<AdServiceSystem>(FramePhase::Services); a world without it
// leaves its ad service standing still.
class AdServiceSystem final : public FrameSystem {
 public:
  void Run(World& world, float dt) override;
};

}  // namespace engine
