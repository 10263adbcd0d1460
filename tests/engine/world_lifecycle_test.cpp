/*
 * Drives a World frame by frame and checks the order in which it calls its components, using
 * Recorder components that append "label.Callback" to one shared journal. Creation, activation and
 * sending messages act at once, while Start, Update, destruction and scene loads wait for Step.
 * Later tests change the world from inside its own callbacks, where handles tell whether an object
 * still exists. Most checks compare the journal since the last Take, so a stray or missing
 * callback fails them as well as a wrong order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "engine/SharedInstance.h"
#include "engine/TestComponents.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Recorder;

class WorldTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, which journals its teardown
  World world{Services{}};

  Recorder& Add(GameObject& o, const std::string& label) {
    return o.AddComponent<Recorder>(journal, label);
  }
  // Hands over the entries and leaves the journal empty, so the next expectation sees only what
  // happened in between.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(WorldTest, AwakeAtCreationStartOnceBeforeFirstUpdateInCreationOrder) {
  GameObject& a = world.CreateObject("A");
  Add(a, "a");
  GameObject& b = world.CreateObject("B");
  Add(b, "b");
  EXPECT_THAT(Take(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

  world.Step(1.0f / 60);
  // All Starts come before the first Update, not each object's Start followed by its Update.
  EXPECT_THAT(Take(), ElementsAre("a.Start", "b.Start", "a.Update", "b.Update"));
  world.Step(1.0f / 60);
  EXPECT_THAT(Take(), ElementsAre("a.Update", "b.Update"));
}

TEST_F(WorldTest, BuildScopeDefersAwakeUntilTheWholeSceneIsWired) {
  int wiredValue = 0;
  {
    // While the scope lives, AddComponent returns without calling Awake. That leaves time to set
    // onAwake, which would otherwise come too late; the closing brace runs the delayed calls.
    World::BuildScope scope(world);
    GameObject& o = world.CreateObject("O");
    Recorder& r = Add(o, "r");
    r.onAwake = [&] { wiredValue = 42; };
    EXPECT_TRUE(Take().empty());
  }
  EXPECT_EQ(wiredValue, 42);
  EXPECT_THAT(Take(), ElementsAre("r.Awake", "r.OnEnable"));
}

TEST_F(WorldTest, ObjectCreatedDuringAFrameStartsInTheNextFrame) {
  GameObject& spawner = world.CreateObject("Spawner");
  Recorder& r = Add(spawner, "spawner");
  bool spawned = false;
  r.onUpdate = [&] {
    if (spawned) return;
    spawned = true;
    Add(world.CreateObject("Child"), "child");
  };
  // Drops the spawner's own Awake and OnEnable, so the next list starts with the frame.
  Take();
  world.Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("spawner.Start", "spawner.Update", "child.Awake", "child.OnEnable"));
  world.Step(0.1f);
  // The child's Start comes ahead of the spawner's Update although the spawner is older, because
  // pending Starts run before the Updates of the frame.
  EXPECT_THAT(Take(), ElementsAre("child.Start", "spawner.Update", "child.Update"));
}

TEST_F(WorldTest, InactiveObjectWakesOnlyWhenActivatedAndDisabledOneDoesNotUpdate) {
  GameObject& parent = world.CreateObject("Parent");
  // The parent is switched off before the child exists, so the child is inactive from its creation
  // and even Awake is held back.
  parent.SetActive(false);
  GameObject& child = world.CreateObject("Child", &parent);
  Add(child, "c");
  world.Step(0.1f);
  EXPECT_TRUE(Take().empty());

  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c.Awake", "c.OnEnable"));
  world.Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("c.Start", "c.Update"));

  child.GetComponent<Recorder>()->SetEnabled(false);
  world.Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("c.OnDisable"));
  parent.SetActive(false);
  // Enabling the component has no effect while the parent is off. Only the activation below brings
  // OnEnable, and it repeats neither Awake nor Start.
  child.GetComponent<Recorder>()->SetEnabled(true);  // still inactive above
  EXPECT_TRUE(Take().empty());
  parent.SetActive(true);
  EXPECT_THAT(Take(), ElementsAre("c.OnEnable"));
}

TEST_F(WorldTest, HandlesReadEmptyOnlyAfterTheDeferredDestruction) {
  GameObject& o = world.CreateObject("O");
  GameObject& child = world.CreateObject("Child", &o);
  Recorder& r = Add(child, "c");
  Handle<GameObject> objectHandle(o);
  Handle<GameObject> childHandle(child);
  Handle<Recorder> componentHandle(r);
  world.Step(0.1f);
  Take();

  // Destroying the parent also takes the child and its component, so all three handles must turn
  // empty together. Until Step ends, the object can still be read, which isDestroying relies on.
  world.Destroy(&o);
  EXPECT_TRUE(objectHandle) << "destruction waits for the end of the frame";
  EXPECT_TRUE(o.isDestroying());
  world.Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("c.OnDisable", "c.OnDestroy")) << "no Update while destroying";
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(componentHandle);
  EXPECT_EQ(world.Find("O"), nullptr);
}

TEST_F(WorldTest, DestroyingCreatingAndReparentingDuringUpdateIsSafe) {
  // Each object's Update destroys the next object, creates a new one and
  // moves an existing one: the loop must neither crash nor visit freed memory.
  std::vector<Handle<GameObject>> objects;
  for (int i = 0; i < 20; ++i) objects.emplace_back(world.CreateObject("O" + std::to_string(i)));
  GameObject& holder = world.CreateObject("Holder");
  for (std::size_t i = 0; i < 20; ++i) {
    Recorder& r = Add(*objects[i], "o" + std::to_string(i));
    // The index is captured by value because the loop variable is gone when Step runs the
    // callback. Handles are tested before use, since from the second frame on the odd objects are
    // gone.
    r.onUpdate = [&, i] {
      if (i + 1 < 20 && objects[i + 1]) world.Destroy(objects[i + 1].get());
      world.CreateObject("Fresh", &holder);
      if (i + 2 < 20 && objects[i + 2]) objects[i + 2]->SetParent(&holder, false);
    };
  }
  world.Step(0.1f);
  // Ten even-numbered objects each create one Fresh per frame, so three frames give 10 * 3 = 30.
  // An odd object that still updated after its destruction was requested would raise that count.
  world.Step(0.1f);
  world.Step(0.1f);
  EXPECT_NE(world.Find("O0"), nullptr);
  EXPECT_FALSE(objects[1]) << "destroyed by O0 in the first frame";
  // O0, O2, O4, ... survive (each destroys its successor) and update in all
  // three frames; the ones created during a frame never update in it.
  EXPECT_EQ(world.FindAll("Fresh").size(), 30u);
  EXPECT_EQ(objects[2]->parent(), &holder);
}

TEST_F(WorldTest, SharedInstanceSurvivesSceneLoadsAndALaterDuplicateRemovesItself) {
  class Table : public SharedInstance<Table> {
   protected:
    void Awake() override {
      // ClaimInstance comes first and returns false in a duplicate, which must leave before it
      // does any work. The counter therefore shows that only the first instance was set up.
      if (!ClaimInstance()) return;
      ++wakes;
    }

   public:
    int wakes = 0;
  };
  world.scenes().Register("Home", [](World& w) {
    w.CreateObject("HomeRoot");
    w.CreateObject("TableHolder").AddComponent<Table>();
  });
  world.scenes().Register("Game", [](World& w) { w.CreateObject("GameRoot"); });

  ASSERT_TRUE(world.LoadScene("Home"));
  EXPECT_EQ(world.activeSceneName(), "") << "loading waits for the end of the frame";
  world.Step(0.1f);
  EXPECT_EQ(world.activeSceneName(), "Home");
  Table* first = Table::instance(world);
  ASSERT_NE(first, nullptr);
  Handle<Table> firstHandle(first);

  world.LoadScene("Game");
  world.Step(0.1f);
  EXPECT_EQ(world.Find("HomeRoot"), nullptr);
  EXPECT_NE(world.Find("GameRoot"), nullptr);
  EXPECT_TRUE(firstHandle) << "persistent instance survives";

  world.LoadScene("Home");
  world.Step(0.1f);
  // The first step loads the scene with the second Table; another frame gives the deferred
  // destruction of its object time to finish before the count.
  world.Step(0.1f);
  EXPECT_EQ(Table::instance(world), first);
  EXPECT_EQ(world.FindAll("TableHolder").size(), 1u) << "the duplicate destroyed its object";
  EXPECT_EQ(first->wakes, 1);
  EXPECT_FALSE(world.LoadScene("NoSuchScene"));
}

TEST_F(WorldTest, MessagesReachNamedHandlersWithTheirArgument) {
  GameObject& o = world.CreateObject("O");
  Recorder& r = Add(o, "r");
  int got = 0;
  r.On("Ping", [&] { ++got; });
  r.OnWithArg("Add", [&](const EventArg& arg) { got += std::get<int>(arg); });
  EXPECT_TRUE(o.SendMessage("Ping"));
  EXPECT_TRUE(o.SendMessage("Add", 10));
  EXPECT_FALSE(o.SendMessage("Unknown"));
  // Ping adds 1 and Add adds its argument 10, while the unknown name reaches no handler and
  // changes nothing.
  EXPECT_EQ(got, 11);

  // A name given again replaces its handler, even one of the other kind; a
  // handler may replace itself and add others while it runs; a name made
  // at run time from a temporary is found by its text.
  got = 0;
  r.On("Add", [&] { got += 100; });
  r.On("Swap", [&] {
    r.On("Swap", [&] { got += 1000; });
    r.On(std::string("La") + "ter", [&] { got += 10'000; });
    // This runs after the handler has replaced itself and still uses its captures, so the world
    // must keep the running function alive until it returns.
    got += 20'000;
  });
  // The handler now takes no argument, yet a message sent with one still reaches it and adds 100.
  EXPECT_TRUE(o.SendMessage("Add", 10));
  EXPECT_TRUE(o.SendMessage("Swap"));
  EXPECT_TRUE(o.SendMessage("Swap"));
  EXPECT_TRUE(o.SendMessage(std::string("Later")));
  EXPECT_EQ(got, 100 + 20'000 + 1000 + 10'000);
}

}  // namespace
}  // namespace engine
