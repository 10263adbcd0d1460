#include "engine/animation/AnimatorSystem.h"

#include <algorithm>

#include "engine/animation/Animator.h"

namespace engine {

void AnimatorSystem::Register(Animator& animator) {
  if (animator.registration_ != 0) return;
  animator.registration_ = ++registrations_;
  ++registered_;
}

void AnimatorSystem::Unregister(Animator& animator) {
  if (animator.registration_ == 0) return;
  Pause(animator);
  animator.registration_ = 0;
  --registered_;
}

std::vector<AnimatorSystem::Entry>::iterator AnimatorSystem::Find(std::uint64_t order) {
  return std::lower_bound(playing_.begin(), playing_.end(), order,
                          [](const Entry& e, std::uint64_t o) { return e.order < o; });
}

void AnimatorSystem::Play(Animator& animator) {
  const std::uint64_t order = animator.registration_;
  if (order == 0) return;
  auto at = Find(order);
  if (at != playing_.end() && at->order == order) {
    // Its entry is still there, emptied when it paused earlier in this pass.
    if (!at->animator) {
      at->animator = &animator;
      --gaps_;
    }
    return;
  }
  const auto index = static_cast<std::size_t>(at - playing_.begin());
  playing_.insert(at, Entry{order, &animator});
  // An animator whose turn in this pass is over waits for the next frame.
  if (running_ && index <= cursor_) ++cursor_;
}

void AnimatorSystem::Pause(Animator& animator) {
  const std::uint64_t order = animator.registration_;
  if (order == 0) return;
  auto at = Find(order);
  if (at == playing_.end() || at->order != order || !at->animator) return;
  at->animator = nullptr;
  ++gaps_;
}

void AnimatorSystem::Compact() {
  if (gaps_ == 0) return;
  std::erase_if(playing_, [](const Entry& e) { return !e.animator; });
  gaps_ = 0;
}

void AnimatorSystem::Run(World& world, float dt) {
  (void)world;
  running_ = true;
  // Events may create animators (they wait for the next frame), enable,
  // disable or destroy them; the cursor follows insertions before it.
  lastOfPass_ = registrations_;
  for (cursor_ = 0; cursor_ < playing_.size(); ++cursor_) {
    const Entry& entry = playing_[cursor_];
    if (entry.order > lastOfPass_) break;
    Animator* animator = entry.animator.get();
    if (animator && !animator->isDestroying() && animator->isActiveAndEnabled()) {
      animator->Advance(dt);
    }
  }
  running_ = false;
  Compact();
}

std::size_t AnimatorSystem::playingCount() const {
  return static_cast<std::size_t>(std::count_if(playing_.begin(), playing_.end(),
                                                [](const Entry& e) { return static_cast<bool>(e.animator); }));
}

}  // namespace engine
