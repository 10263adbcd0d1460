#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "engine/StdCoroutine.h"
#include "engine/TaskId.h"

namespace engine {

class Component;

// The shared state of one started coroutine and every child it awaits.
struct CoroutineRoot {
  Coroutine::HandleType top;
  Handle<Component> owner;
  bool hasOwner = false;
  bool cancelled = false;
};

// Delayed tasks and coroutines in game seconds.
//
// A task runs in the first delayed-task phase at or after its due time, once.
// Tasks due at the same time run in the order they were scheduled. A task
// scheduled while the phase runs waits for the next frame, even if already
// due, so a task that reschedules itself cannot stall a frame. A task whose
// owner has been destroyed is dropped without running.
class Scheduler {
 public:
  using ErrorSink = std::function<void(const std::string&)>;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  double now() const { return now_; }
  std::uint64_t frame() const { return frame_; }
  void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

  TaskId Schedule(std::function<void()> fn, float delaySeconds, Component* owner);
  void Cancel(TaskId id);
  void CancelAllOwnedBy(const Component* owner);
  void StartCoroutine(Coroutine coroutine, Component* owner);

  // Advances game time by dt and runs every task that is due.
  void RunDue(double dt);
  std::size_t pendingCount() const { return tasks_.size() + polls_.size(); }

  // Used by the awaitables of Coroutine.h.
  void ResumeAfter(std::coroutine_handle<> h, const std::shared_ptr<CoroutineRoot>& root,
                   float delaySeconds);
  void ResumeNextFrame(std::coroutine_handle<> h, const std::shared_ptr<CoroutineRoot>& root);
  void ResumeWhen(std::coroutine_handle<> h, const std::shared_ptr<CoroutineRoot>& root,
                  std::function<bool()> predicate);

 private:
  struct Task {
    TaskId id = 0;
    std::uint64_t notBeforeFrame = 0;
    Handle<Component> owner;
    bool hasOwner = false;
    std::function<void()> fn;
    std::coroutine_handle<> resume;
    std::shared_ptr<CoroutineRoot> root;
  };
  struct Poll {
    std::coroutine_handle<> resume;
    std::shared_ptr<CoroutineRoot> root;
    std::function<bool()> predicate;
    std::uint64_t notBeforeFrame = 0;
  };
  using Key = std::pair<double, std::uint64_t>;  // due time, scheduling order

  TaskId Add(Task task, double due);
  bool Alive(const Task& task) const;
  void ResumeCoroutine(std::coroutine_handle<> h, const std::shared_ptr<CoroutineRoot>& root);
  void FinishIfDone(const std::shared_ptr<CoroutineRoot>& root);
  void DestroyCancelledRoots();
  void Report(const std::exception_ptr& error);

  double now_ = 0.0;
  std::uint64_t frame_ = 0;
  std::uint64_t nextSequence_ = 1;
  std::map<Key, Task> tasks_;
  std::unordered_map<TaskId, Key> keyOf_;
  std::vector<Poll> polls_;
  std::vector<std::shared_ptr<CoroutineRoot>> roots_;
  const CoroutineRoot* running_ = nullptr;
  ErrorSink errorSink_;
};

}  // namespace engine
