/*
 * Drives delayed tasks and coroutines through a world stepped by hand, so game time advances only
 * by the steps a test asks for. An Owner component schedules the work, and callbacks append to a
 * shared vector whose order shows what ran and when. The tests cover due times, rescheduling,
 * cancelling, waiting, errors and the end of the owner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/services/DebugLog.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

struct Owner : Component {};

class SchedulerTest : public ::testing::Test {
 protected:
  // Declared before the world and so destroyed after it: callbacks the world still holds refer to
  // this vector.
  std::vector<std::string> order;
  World world{Services{}};
  Owner& owner = world.CreateObject("Owner").AddComponent<Owner>();

  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

// Scheduled out of time order on purpose. Two frames reach 0.2 s and run only "a"; the third
// reaches 0.3 s and runs the other three as they were added. Five more frames add nothing.
TEST_F(SchedulerTest, TasksRunOnceWhenDueAndSameTimeTasksInSchedulingOrder) {
  owner.Invoke([&] { order.push_back("b"); }, 0.3f);
  owner.Invoke([&] { order.push_back("a"); }, 0.2f);
  owner.Invoke([&] { order.push_back("b2"); }, 0.3f);
  owner.Invoke([&] { order.push_back("b3"); }, 0.3f);
  Frames(2);
  EXPECT_THAT(order, ElementsAre("a"));
  Frames(1);
  EXPECT_THAT(order, ElementsAre("a", "b", "b2", "b3"));
  Frames(5);
  EXPECT_EQ(order.size(), 4u);
}

TEST_F(SchedulerTest, TaskScheduledWhileTasksRunWaitsForTheNextFrame) {
  // Reschedules itself with no delay. If such a task ran in the same frame, the first step would
  // not end.
  std::function<void()> again = [&] {
    order.push_back("tick");
    owner.Invoke(again, 0.0f);
  };
  owner.Invoke(again, 0.0f);
  Frames(3);
  EXPECT_EQ(order.size(), 3u) << "one run per frame, never a stall";
}

TEST_F(SchedulerTest, TasksAndCoroutinesDieWithTheirOwner) {
  Owner& doomed = world.CreateObject("Doomed").AddComponent<Owner>();
  doomed.Invoke([&] { order.push_back("task"); }, 0.5f);
  // The vector is a parameter, not a capture: the coroutine frame keeps its parameters, while the
  // lambda object is gone after this statement, long before the wait is over.
  doomed.StartCoroutine([](std::vector<std::string>& out) -> Coroutine {
    out.push_back("co:start");
    co_await Wait(0.5f);
    out.push_back("co:late");
  }(order));
  EXPECT_THAT(order, ElementsAre("co:start")) << "runs until its first wait at once";
  world.Destroy(&doomed.gameObject());
  Frames(10);
  EXPECT_THAT(order, ElementsAre("co:start"));
  EXPECT_EQ(world.scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, CancelledTaskNeverRuns) {
  TaskId id = owner.Invoke([&] { order.push_back("x"); }, 0.1f);
  owner.CancelInvoke(id);
  Frames(3);
  EXPECT_TRUE(order.empty());
}

Coroutine Child(std::vector<std::string>& out) {
  out.push_back("child:start");
  co_await Wait(0.2f);
  out.push_back("child:end");
}

Coroutine Parent(std::vector<std::string>& out, World& world) {
  out.push_back("parent:" + std::to_string(world.frameCount()));
  co_await NextFrame();
  out.push_back("parent:" + std::to_string(world.frameCount()));
  co_await Child(out);
  out.push_back("parent:after-child");
  // Lives in the coroutine frame, so the predicate's reference to it stays valid across
  // suspensions. The predicate is true on the third poll only.
  int polls = 0;
  co_await WaitUntil([&] { return ++polls == 3; });
  out.push_back("parent:until");
}

// The child starts in frame 1, at 0.1 s, so its 0.2 s wait ends in frame 3, and the parent goes on
// in that same frame.
TEST_F(SchedulerTest, CoroutinesWaitInGameSecondsAwaitChildrenAndPoll) {
  owner.StartCoroutine(Parent(order, world));
  Frames(1);
  EXPECT_THAT(order, ElementsAre("parent:0", "parent:1", "child:start"));
  Frames(1);
  EXPECT_EQ(order.back(), "child:start") << "0.2 s not yet over after 0.1 s";
  Frames(1);
  EXPECT_THAT(order, ElementsAre("parent:0", "parent:1", "child:start", "child:end",
                                 "parent:after-child"));
  Frames(5);
  EXPECT_EQ(order.back(), "parent:until");
  EXPECT_EQ(world.scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, ErrorsInTasksAreLoggedAndTheGameGoesOn) {
  struct Lines : DebugLog {
    std::vector<std::string> lines;
    void WriteLine(std::string_view line) override { lines.emplace_back(line); }
  } log;
  Services services;
  services.log = &log;
  World logged{services};
  Owner& o = logged.CreateObject("O").AddComponent<Owner>();
  o.Invoke([] { throw std::runtime_error("boom"); }, 0.0f);
  o.StartCoroutine([]() -> Coroutine {
    co_await Wait(0.1f);
    throw std::runtime_error("late boom");
  }());
  // Queued behind the throwing task for the same frame, so it runs only if the exception is caught
  // for each task separately.
  o.Invoke([&] { order.push_back("still runs"); }, 0.0f);
  logged.Step(0.1f);
  EXPECT_THAT(log.lines, ElementsAre("[Error] boom", "[Error] late boom"));
  EXPECT_THAT(order, ElementsAre("still runs"));
}

TEST_F(SchedulerTest, StopAllCoroutinesFromInsideACoroutineIsSafe) {
  owner.StartCoroutine([](Owner& self, std::vector<std::string>& out) -> Coroutine {
    co_await Wait(0.1f);
    out.push_back("stopping");
    // The caller is one of the coroutines being stopped. Its frame must last until the next
    // co_await suspends it, after which it is not resumed.
    self.StopAllCoroutines();
    co_await Wait(0.1f);
    out.push_back("never");
  }(owner, order));
  Frames(5);
  EXPECT_THAT(order, ElementsAre("stopping"));
}

}  // namespace
}  // namespace engine
