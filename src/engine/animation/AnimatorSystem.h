#pragma once

#include <cstddef>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Handle.h"

namespace engine {

class Animator;

// Advances every registered animator once per frame, in the order they
// registered (the order they woke). Obtained with
// world.System<AnimatorSystem>(FramePhase::Animation); animators register
// themselves on Awake and leave on OnDestroy.
//
// An animator registered during the pass (created by an animation event)
// first runs in the next frame; one destroyed during the pass is skipped
// from then on.
class AnimatorSystem final : public FrameSystem {
 public:
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  void Run(World& world, float dt) override;
  std::size_t registeredCount() const;

 private:
  std::vector<Handle<Animator>> animators_;
  bool running_ = false;
  bool leftDuringPass_ = false;
};

}  // namespace engine
