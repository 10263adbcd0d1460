// The frame loop visits only what needs it: components waiting for Start,
// and started ones that have an Update. These tests pin the life cycle
// where that bookkeeping could go wrong.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/TestComponents.h"
#include "engine/World.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;

// Overrides Start but not Update.
class StartOnly : public Component {
 public:
  // The counter belongs to the test and is held by reference, so it must still exist whenever the
  // component can start.
  explicit StartOnly(int& starts) : starts_(starts) {}

 protected:
  void Start() override { ++starts_; }

 private:
  int& starts_;
};

class FrameLoopTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  // Members are destroyed in reverse order. Declared before the world, the journal is still there
  // when the world goes down and its recorders write their last entries.
  std::vector<std::string> journal;
  World world{Services{}};

  Recorder& Add(GameObject& o, const std::string& label) { return o.AddComponent<Recorder>(journal, label); }
  // Runs one frame and empties the journal while returning it, so the next call shows only what
  // came after.
  std::vector<std::string> StepAndTake() {
    world.Step(kFrame);
    return std::exchange(journal, {});
  }
  // Lets the loop settle and drops what was logged meanwhile, so that a test starts from frames in
  // which nothing is waiting.
  void Rest(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
    journal.clear();
  }
};

TEST_F(FrameLoopTest, ComponentWokenDuringAnUpdateStartsBeforeItsFirstUpdateInTheNextFrame) {
  // Each way a waiting component becomes ready, after frames in which
  // nothing changed, from inside another component's Update.
  struct Case {
    const char* name;
    // Brings the sleeper into a condition in which its component cannot start; wake later removes
    // that one obstacle from inside the waker's Update.
    void (*prepare)(GameObject& sleeper, Recorder& late);
    void (*wake)(GameObject& sleeper, Recorder& late, GameObject& activeParent);
  };
  const Case cases[] = {
      {"enabled", [](GameObject&, Recorder& late) { late.SetEnabled(false); },
       [](GameObject&, Recorder& late, GameObject&) { late.SetEnabled(true); }},
      {"activated", [](GameObject& sleeper, Recorder&) { sleeper.SetActive(false); },
       [](GameObject& sleeper, Recorder&, GameObject&) { sleeper.SetActive(true); }},
      {"moved under an active parent",
       [](GameObject& sleeper, Recorder&) { sleeper.parent()->SetActive(false); },
       [](GameObject& sleeper, Recorder&, GameObject& activeParent) { sleeper.SetParent(&activeParent); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World fresh{Services{}};
    std::vector<std::string> log;
    GameObject& driver = fresh.CreateObject("Driver");
    GameObject& home = fresh.CreateObject("Home");
    GameObject& activeParent = fresh.CreateObject("Active");
    // Sleeper hangs below Home so that the reparenting case can switch off the parent and leave
    // the sleeper's own flag on.
    GameObject& sleeper = fresh.CreateObject("Sleeper", &home);
    Recorder& late = sleeper.AddComponent<Recorder>(log, "late");
    c.prepare(sleeper, late);
    // Added after late, so late comes first in creation order, and the last check expects it ahead
    // of the waker although it was woken much later.
    Recorder& waker = driver.AddComponent<Recorder>(log, "waker");
    int frame = 0;
    waker.onUpdate = [&] {
      if (++frame == 5) c.wake(sleeper, late, activeParent);
    };
    // Four frames pass with the component still waiting. It must not be forgotten during them, and
    // the wake in the fifth must find it again.
    for (int i = 0; i < 4; ++i) fresh.Step(kFrame);
    log.erase(std::remove_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("waker"); }),
              log.end());
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("late.Start")));
    log.clear();

    fresh.Step(kFrame);  // the fifth Update wakes it: no Start within this frame
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("late.Start")));
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("late.Update")));
    log.clear();
    fresh.Step(kFrame);
    EXPECT_THAT(log, ElementsAre("late.Start", "late.Update", "waker.Update")) << "in creation order";
    waker.onUpdate = nullptr;
  }
}

TEST_F(FrameLoopTest, ALateStarterUpdatesInCreationOrderAmongTheOthers) {
  GameObject& first = world.CreateObject("First");
  // Switched off before the recorder is added, so Awake and OnEnable are held back too, not just
  // Start.
  first.SetActive(false);
  Add(first, "first");
  GameObject& second = world.CreateObject("Second");
  Add(second, "second");
  GameObject& third = world.CreateObject("Third");
  Add(third, "third");
  Rest(3);

  first.SetActive(true);
  // Awake and OnEnable run inside SetActive itself; Start waits for the next frame.
  EXPECT_THAT(journal, ElementsAre("first.Awake", "first.OnEnable"));
  journal.clear();
  EXPECT_THAT(StepAndTake(), ElementsAre("first.Start", "first.Update", "second.Update", "third.Update"));
  world.Destroy(&second);
  // A destroyed object gets no further Update, but OnDisable and OnDestroy come only after the
  // other components have had theirs. One frame later there is no trace of it.
  EXPECT_THAT(StepAndTake(), ElementsAre("first.Update", "third.Update", "second.OnDisable", "second.OnDestroy"));
  EXPECT_THAT(StepAndTake(), ElementsAre("first.Update", "third.Update"));
}

TEST_F(FrameLoopTest, AComponentWithoutUpdateStillStartsOnceAndOthersKeepUpdating) {
  int starts = 0;
  GameObject& o = world.CreateObject("O");
  StartOnly& quiet = o.AddComponent<StartOnly>(starts);
  Add(o, "busy");
  Rest(3);
  EXPECT_EQ(starts, 1);

  // Switching the component and then its object off and on goes through both ways of being enabled
  // again, and neither may put it back among those waiting for Start.
  quiet.SetEnabled(false);
  quiet.SetEnabled(true);
  o.SetActive(false);
  o.SetActive(true);
  journal.clear();
  EXPECT_THAT(StepAndTake(), ElementsAre("busy.Update"));
  EXPECT_EQ(starts, 1) << "Start never runs twice";
}

TEST_F(FrameLoopTest, ComponentsDestroyedBeforeTheyStartNeverStartAndLeaveNothingBehind) {
  GameObject& o = world.CreateObject("O");
  Recorder& doomed = Add(o, "doomed");
  GameObject& other = world.CreateObject("Other");
  Recorder& keeper = Add(other, "keeper");
  // Doomed has already started when the keeper destroys it, so it loses its first Update and is
  // taken down at the end of the same frame.
  keeper.onStart = [&] { world.Destroy(&doomed); };
  journal.clear();
  // The keeper was created later, so doomed starts first in the same pass.
  EXPECT_THAT(StepAndTake(), ElementsAre("doomed.Start", "keeper.Start", "keeper.Update", "doomed.OnDisable",
                                         "doomed.OnDestroy"));

  GameObject& late = world.CreateObject("Late");
  Recorder& gone = Add(late, "gone");
  gone.onStart = [] { ADD_FAILURE() << "started after its destruction"; };
  // Destroyed before any frame has run. It was enabled when added, so it still gets OnDisable and
  // OnDestroy, but never Start.
  world.Destroy(&late);
  keeper.onStart = nullptr;
  journal.clear();
  EXPECT_THAT(StepAndTake(), ElementsAre("keeper.Update", "gone.OnDisable", "gone.OnDestroy"));
  EXPECT_THAT(StepAndTake(), ElementsAre("keeper.Update"));
}

// activeInHierarchy as it follows from the active flags up the tree.
bool WalkedActive(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent()) {
    if (!p->activeSelf()) return false;
  }
  return true;
}

TEST_F(FrameLoopTest, CachedActiveInHierarchyFollowsActivationAndReparenting) {
  GameObject& on = world.CreateObject("On");
  GameObject& off = world.CreateObject("Off");
  off.SetActive(false);
  GameObject& branch = world.CreateObject("Branch", &on);
  GameObject& leaf = world.CreateObject("Leaf", &branch);
  GameObject& hidden = world.CreateObject("Hidden", &branch);
  hidden.SetActive(false);
  GameObject& underHidden = world.CreateObject("UnderHidden", &hidden);
  GameObject& bornOff = world.CreateObject("BornOff", &off);
  std::vector<GameObject*> all{&on, &off, &branch, &leaf, &hidden, &underHidden, &bornOff};
  // Compares the stored value with one worked out afresh from the flags up the tree, for each
  // object in the list, so a change that misses a distant descendant is noticed.
  auto check = [&](const char* step) {
    for (GameObject* o : all) EXPECT_EQ(o->activeInHierarchy(), WalkedActive(*o)) << step << ": " << o->name();
  };
  check("built");
  branch.SetParent(&off);
  check("branch under an inactive root");
  EXPECT_FALSE(leaf.activeInHierarchy());
  // Only the object's own flag changes here. Its root is still off, so nothing below it may turn
  // active yet.
  hidden.SetActive(true);
  check("hidden switched on under an inactive root");
  EXPECT_FALSE(underHidden.activeInHierarchy());
  off.SetActive(true);
  check("root switched on");
  EXPECT_TRUE(underHidden.activeInHierarchy());
  // BornOff has its own flag on and is inactive only through its parent, so leaf has to pick up a
  // state inherited from two levels up.
  leaf.SetParent(&bornOff, false);
  on.SetActive(false);
  off.SetActive(false);
  check("roots switched off");
  leaf.SetParent(nullptr);
  check("leaf made a root");
  // Its own flag was never switched off, so without a parent leaf is active again.
  EXPECT_TRUE(leaf.activeInHierarchy());
  // Branch itself is switched on but sits under an inactive root; a new object must take that over
  // at creation, with no later change to correct it.
  GameObject& newChild = world.CreateObject("New", &branch);
  all.push_back(&newChild);
  check("created under an inactive branch");
  EXPECT_FALSE(newChild.activeInHierarchy());
}

TEST_F(FrameLoopTest, AnOnEnableHandlerSeesTheWholeActivatedSubtreeActive) {
  GameObject& root = world.CreateObject("Root");
  root.SetActive(false);
  GameObject& first = world.CreateObject("First", &root);
  GameObject& second = world.CreateObject("Second", &root);
  GameObject& grandchild = world.CreateObject("Grandchild", &second);
  Recorder& r = Add(first, "first");
  bool sawActive = false;
  // Runs while the root is being activated, before Second's subtree has had its turn. If objects
  // were marked active one by one as the handlers ran, the grandchild would still read inactive
  // here.
  r.onAwake = [&] { sawActive = grandchild.activeInHierarchy() && second.GetComponent<Recorder>() == nullptr; };
  root.SetActive(true);
  EXPECT_TRUE(sawActive) << "a later sibling's subtree reads active before it is told";
}

}  // namespace
}  // namespace engine
