/*
 * Runs callbacks and suspended coroutines from a map ordered by due time, then by sequence number.
 * Coroutines waiting for a time or a frame become tasks in that map, while those waiting for a
 * condition sit in a poll list tested after the tasks. Each started coroutine has a shared root
 * with its outermost frame, owner and cancelled flag, checked before a task or poll resumes it.
 * keyOf_ must change together with tasks_, since Cancel finds tasks through it.
 */
#include "engine/Scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Component.h"

namespace engine {

namespace {
// Frame times and delays are floats: three frames of 0.1 s must reach a task
// due in 0.3 s even though the sums differ in the last bits.
constexpr double kDueTolerance = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
  for (auto& root : roots_) {
    if (root->top) root->top.destroy();
  }
}

TaskId Scheduler::Add(Task task, double due) {
  task.id = nextSequence_++;
  Key key{due, task.id};
  keyOf_[task.id] = key;
  TaskId id = task.id;
  tasks_.emplace(key, std::move(task));
  return id;
}

TaskId Scheduler::Schedule(std::function<void()> fn, float delaySeconds, Component* owner) {
  Task task;
  task.fn = std::move(fn);
  task.owner = owner;
  // Kept beside the handle because a null handle alone could mean either no owner or an owner that
  // is gone, and Alive must tell them apart.
  task.hasOwner = owner != nullptr;
  return Add(std::move(task), now_ + std::max(0.0, static_cast<double>(delaySeconds)));
}

void Scheduler::Cancel(TaskId id) {
  auto it = keyOf_.find(id);
  if (it == keyOf_.end()) return;
  tasks_.erase(it->second);
  keyOf_.erase(it);
}

void Scheduler::CancelAllOwnedBy(const Component* owner) {
  for (auto it = tasks_.begin(); it != tasks_.end();) {
    // Coroutine resumptions have no fn and stay in the map; their roots are cancelled below, and
    // Alive drops them when they come due.
    if (it->second.hasOwner && it->second.fn && it->second.owner.get() == owner) {
      keyOf_.erase(it->second.id);
      it = tasks_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& root : roots_) {
    if (root->hasOwner && root->owner.get() == owner) root->cancelled = true;
  }
  DestroyCancelledRoots();
}

void Scheduler::StartCoroutine(Coroutine coroutine, Component* owner) {
  if (!coroutine.valid()) return;
  auto root = std::make_shared<CoroutineRoot>();
  root->top = coroutine.Release();
  root->owner = owner;
  root->hasOwner = owner != nullptr;
  root->top.promise().scheduler = this;
  root->top.promise().root = root;
  roots_.push_back(root);
  // Runs up to the first suspension before returning. The root is already in roots_ because the
  // body may finish at once, and FinishIfDone then removes it.
  ResumeCoroutine(root->top, root);
}

void Scheduler::ResumeAfter(std::coroutine_handle<> h, const std::shared_ptr<CoroutineRoot>& root,
                            float delaySeconds) {
  Task task;
  task.resume = h;
  task.root = root;
  Add(std::move(task), now_ + std::max(0.0, static_cast<double>(delaySeconds)));
}

void Scheduler::ResumeNextFrame(std::coroutine_handle<> h,
                                const std::shared_ptr<CoroutineRoot>& root) {
  Task task;
  task.resume = h;
  task.root = root;
  // RunDue raises frame_ before it looks at tasks. Asked for at frame_ 7 outside RunDue, this runs
  // in the next call, as frame 8; asked for inside frame 8, it waits for 9.
  task.notBeforeFrame = frame_ + 1;
  Add(std::move(task), now_);
}

void Scheduler::ResumeWhen(std::coroutine_handle<> h, const std::shared_ptr<CoroutineRoot>& root,
                           std::function<bool()> predicate) {
  polls_.push_back(Poll{h, root, std::move(predicate), frame_ + 1});
}

bool Scheduler::Alive(const Task& task) const {
  if (task.root) {
    return !task.root->cancelled && (!task.root->hasOwner || task.root->owner);
  }
  return !task.hasOwner || task.owner;
}

void Scheduler::ResumeCoroutine(std::coroutine_handle<> h,
                                const std::shared_ptr<CoroutineRoot>& root) {
  // A coroutine may start another from its body, so the outer one is put back afterwards and stays
  // protected from the sweep.
  const CoroutineRoot* outer = running_;
  running_ = root.get();
  h.resume();
  running_ = outer;
  FinishIfDone(root);
}

void Scheduler::FinishIfDone(const std::shared_ptr<CoroutineRoot>& root) {
  if (!root->top || !root->top.done()) return;
  // The exception lives in the coroutine's frame, so it is copied out before destroy frees that
  // frame.
  std::exception_ptr error = root->top.promise().error;
  root->top.destroy();
  root->top = {};
  std::erase(roots_, root);
  if (error) Report(error);
}

void Scheduler::DestroyCancelledRoots() {
  for (auto it = roots_.begin(); it != roots_.end();) {
    auto& root = *it;
    bool dead = root->cancelled || (root->hasOwner && !root->owner);
    // A coroutine cannot free its own frame while it runs; it goes at the
    // next sweep instead.
    if (dead && root.get() != running_) {
      // Set also when only the owner is gone: tasks and polls may still hold handles into the
      // frame freed here, and must not resume it.
      root->cancelled = true;
      if (root->top) root->top.destroy();
      root->top = {};
      it = roots_.erase(it);
    } else {
      ++it;
    }
  }
}

void Scheduler::Report(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    if (errorSink_) errorSink_(e.what());
  } catch (...) {
    if (errorSink_) errorSink_("unknown error");
  }
}

void Scheduler::RunDue(double dt) {
  now_ += dt;
  ++frame_;
  DestroyCancelledRoots();
  const std::uint64_t limit = nextSequence_;
  // Walk in (due, order) order; tasks added while walking get sequence
  // numbers at or above `limit` and wait for the next frame.
  const double dueBy = now_ + kDueTolerance;
  // From time 0, three frames of 0.1f add up to about 0.3000000045, while a delay of 0.3f is about
  // 0.3000000119; the tolerance makes the task due in the third frame, not the fourth.
  for (auto it = tasks_.begin(); it != tasks_.end() && it->first.first <= dueBy;) {
    if (it->second.id >= limit || it->second.notBeforeFrame > frame_) {
      ++it;
      continue;
    }
    // Taken out of both maps before it runs, so the callback may schedule or cancel, even its own
    // id, without disturbing the running task.
    Task task = std::move(it->second);
    keyOf_.erase(task.id);
    tasks_.erase(it);
    if (Alive(task)) {
      try {
        if (task.fn) {
          task.fn();
        } else if (task.resume) {
          ResumeCoroutine(task.resume, task.root);
        }
      } catch (...) {
        Report(std::current_exception());
      }
    }
    // Restart from the earliest task: the map may have changed under us.
    it = tasks_.begin();
    while (it != tasks_.end() && it->first.first <= dueBy &&
           (it->second.id >= limit || it->second.notBeforeFrame > frame_)) {
      ++it;
    }
  }

  std::vector<Poll> polls = std::move(polls_);
  polls_.clear();
  for (auto& poll : polls) {
    bool alive = !poll.root->cancelled && (!poll.root->hasOwner || poll.root->owner);
    if (!alive) continue;
    // The frame check comes first: a coroutine resumed by a task above may have added its poll
    // during this call, and its predicate waits for the next one.
    if (poll.notBeforeFrame > frame_ || !poll.predicate()) {
      polls_.push_back(std::move(poll));
      continue;
    }
    try {
      ResumeCoroutine(poll.resume, poll.root);
    } catch (...) {
      Report(std::current_exception());
    }
  }
  DestroyCancelledRoots();
}

}  // namespace engine
