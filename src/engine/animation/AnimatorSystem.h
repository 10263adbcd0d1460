#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/FrameSystem.h"
#include "engine/Handle.h"

namespace engine {

class Animator;

// Advances the animators that play (enabled, on an active object) once per
// frame, in the order they registered (the order they woke). Obtained with
// world.System<AnimatorSystem>(FramePhase::Animation); animators register
// themselves on Awake and leave on OnDestroy, and join or leave the list of
// players as they are enabled and disabled, so a board of resting tiles,
// whose animators are off, costs the pass nothing.
//
// An animator registered during the pass (created by an animation event)
// first runs in the next frame; one enabled during the pass runs in it if
// its turn is still to come; one destroyed or disabled during the pass is
// skipped from then on.
class AnimatorSystem final : public FrameSystem {
 public:
  void Register(Animator& animator);
  void Unregister(Animator& animator);
  // An animator began or stopped playing (OnEnable / OnDisable).
  void Play(Animator& animator);
  void Pause(Animator& animator);
  void Run(World& world, float dt) override;
  // Animators that woke and are not destroyed, and those of them that play.
  std::size_t registeredCount() const { return registered_; }
  std::size_t playingCount() const;

 private:
  // A player and its place in the wake order; a player that left keeps its
  // entry, emptied, until the list is compacted, so the list stays sorted.
  struct Entry {
    std::uint64_t order;
    Handle<Animator> animator;
  };
  std::vector<Entry>::iterator Find(std::uint64_t order);
  void Compact();

  std::vector<Entry> playing_;
  std::uint64_t registrations_ = 0;
  std::size_t registered_ = 0;
  std::size_t gaps_ = 0;
  bool running_ = false;
  std::size_t cursor_ = 0;         // the entry the pass is at
  std::uint64_t lastOfPass_ = 0;   // the newest registration the pass serves
};

}  // namespace engine
