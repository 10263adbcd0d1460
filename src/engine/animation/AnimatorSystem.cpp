#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
  for (const auto& h : animators_) {
    if (h.get() == &animator) return;
  }
  animators_.emplace_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
  for (auto it = animators_.begin(); it != animators_.end(); ++it) {
    if (it->get() != &animator) continue;
    if (running_) {
      *it = nullptr;  // the pass indexes the list; it is compacted afterwards
      leftDuringPass_ = true;
    } else {
      animators_.erase(it);
    }
    return;
  }
}

void AnimatorSystem::Run(World& world, float dt) {
  (void)world;
  running_ = true;
  // Index loop over the animators present when the pass began: events may
  // create animators (they wait for the next frame) or destroy them.
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = animators_[i].get();
    if (animator && !animator->isDestroying() && animator->isActiveAndEnabled()) {
      animator->Advance(dt);
    }
  }
  running_ = false;
  if (std::exchange(leftDuringPass_, false)) {
    std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
  }
}

std::size_t AnimatorSystem::registeredCount() const {
  return static_cast<std::size_t>(
      std::count_if(animators_.begin(), animators_.end(),
                    [](const Handle<Animator>& h) { return static_cast<bool>(h); }));
}

}  // namespace engine
