/*
 * Passes control between coroutines and the scheduler. An awaited child inherits its parent's
 * scheduler and root and resumes the parent from its final suspend, while the waits hand their own
 * handle to the scheduler. A coroutine must therefore have its scheduler set before it reaches a
 * wait.
 */
#include "engine/Coroutine.h"

#include "engine/Scheduler.h"

namespace engine {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(HandleType h) noexcept {
  // A child hands control straight back to the coroutine that awaited it; a
  // top-level coroutine stays suspended here until the scheduler frees it.
  if (auto next = h.promise().continuation) return next;
  return std::noop_coroutine();
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
  if (this != &o) {
    // The frame held so far is freed first, and the source is emptied so that two owners never
    // destroy one frame.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::await_suspend(HandleType parent) {
  auto& child = handle_.promise();
  child.scheduler = parent.promise().scheduler;
  child.root = parent.promise().root;
  child.continuation = parent;
  // Returning the child's handle runs it at once, without a turn through the scheduler.
  return handle_;
}

void Coroutine::await_resume() {
  // An exception that ended the child was stored in its promise and surfaces here, inside the
  // parent.
  if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Wait::await_suspend(Coroutine::HandleType h) const {
  h.promise().scheduler->ResumeAfter(h, h.promise().root, seconds);
}

void NextFrame::await_suspend(Coroutine::HandleType h) const {
  h.promise().scheduler->ResumeNextFrame(h, h.promise().root);
}

void WaitUntil::await_suspend(Coroutine::HandleType h) const {
  h.promise().scheduler->ResumeWhen(h, h.promise().root, predicate);
}

}  // namespace engine
