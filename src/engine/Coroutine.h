#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/StdCoroutine.h"

namespace engine {

class Scheduler;
struct CoroutineRoot;

// A sequence of game steps written as a C++20 coroutine:
//
//   Coroutine Fly() { co_await Wait(0.3f); ...; co_await Land(); }
//
// It is lazy: nothing runs until Component::StartCoroutine hands it to the
// scheduler (or another coroutine awaits it, which runs it as a child and
// resumes the parent when it ends). Move-only; destroying an unstarted
// coroutine is fine.
class Coroutine {
 public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(HandleType h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Scheduler* scheduler = nullptr;
    std::shared_ptr<CoroutineRoot> root;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(HandleType::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine() = default;
  explicit Coroutine(HandleType h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  bool valid() const { return static_cast<bool>(handle_); }
  HandleType Release() { return std::exchange(handle_, {}); }

  // Awaiting a coroutine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(HandleType parent);
  void await_resume();

 private:
  HandleType handle_;
};

// co_await Wait(s): resume after s seconds of game time.
struct Wait {
  explicit Wait(float waitSeconds) : seconds(waitSeconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the delayed-task phase of the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

// co_await WaitUntil(pred): resume in the first delayed-task phase in which
// pred() is true (checked once per frame, from the next frame on).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> until) : predicate(std::move(until)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
