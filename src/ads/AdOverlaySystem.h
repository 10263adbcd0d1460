#pragma once

#include "engine/FrameSystem.h"

namespace tritile {

// Brings the demo ad card in step with the ad service at the start of each
// frame, after the service has moved on and before the pointer's presses
// are delivered: a press in the frame an ad appears meets the card, never
// the scene beneath it.
class AdOverlaySystem final : public engine::FrameSystem {
 public:
  void Run(engine::World& world, float dt) override;
};

}  // namespace tritile
