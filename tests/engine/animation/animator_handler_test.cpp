/*
 * Checks what happens when an event handler changes the animator that is calling it, or another
 * one in the same pass. Handlers destroy, disable, hide, redirect or re-equip the animator in the
 * middle of a frame, and the tests compare the events that still fire in that frame and the state
 * it ends in. A change that ends or interrupts the current state drops its remaining events, even
 * those at the same time as the handler's. Other tests resume a paused animator, destroy one whose
 * turn is still to come and create one during the pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Its handler's name is fired by no clip here, so an event gets checked against this component
// without running anything on it.
struct Bystander : Component {
  Bystander() { On("Unrelated", [] {}); }
};

// What an event handler may do to the animator that called it, and what the
// rest of that frame must look like.
class AnimatorHandlerTest : public testing::AnimationFixture {
 protected:
  // Plain references: once an action has destroyed the actor or the animator, that member must not
  // be used again.
  struct Scene {
    World& world;
    GameObject& actor;
    Animator& animator;
  };
  struct Case {
    const char* what;
    std::function<void(Scene&)> act;
    const char* expectedFrame;
    const char* expectedState;  // nullptr: the object is gone
  };

  static std::shared_ptr<AnimatorController> PlayController() {
    auto controller = std::make_shared<AnimatorController>("play");
    controller->AddBool("Leave").AddTrigger("Spare");
    // "same" shares its time with "act" but was added after it, so it shows whether a handler's
    // change takes effect at once or only when time moves on.
    controller->AddState(
        "Play",
        Clip("play", 1.0f, false,
             {{0.25f, "before"}, {0.5f, "act"}, {0.5f, "same"}, {0.75f, "after"}, {1.0f, "end"}}));
    controller->AddState("Other",
                         Clip("other", 1.0f, false, {{0.0f, "other"}, {0.25f, "other.q"}}));
    controller->AddTransition("Play", "Other").WhenBool("Leave", true);
    return controller;
  }
};

TEST_F(AnimatorHandlerTest, AHandlerThatChangesTheAnimatorStopsTheOldStatesEvents) {
  // Created outside the rows because one action captures it by reference and each row's journal
  // listens to its events.
  auto swapped = std::make_shared<AnimatorController>("swapped");
  swapped->AddState("Swapped", Clip("swapped", 1.0f, false, {{0.0f, "swapped"}}));

  const Case cases[] = {
      {"destroys the object", [](Scene& s) { s.world.Destroy(&s.actor); }, "before act", nullptr},
      {"destroys the animator", [](Scene& s) { s.world.Destroy(&s.animator); }, "before act",
       nullptr},
      {"disables the animator", [](Scene& s) { s.animator.SetEnabled(false); }, "before act",
       "Play"},
      {"hides the object", [](Scene& s) { s.actor.SetActive(false); }, "before act", "Play"},
      // The leftover 0.5 s goes on in Other, so its event at 0.25 fires too.
      {"sets a parameter that leaves", [](Scene& s) { s.animator.SetBool("Leave", true); },
       "before act other other.q", "Other"},
      {"plays another state", [](Scene& s) { s.animator.Play("Other"); },
       "before act other other.q", "Other"},
      {"replaces the controller", [&](Scene& s) { s.animator.SetController(swapped); },
       "before act swapped", "Swapped"},
      {"sets a trigger no transition uses", [](Scene& s) { s.animator.SetTrigger("Spare"); },
       "before act same after end", "Play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World caseWorld{Services{}};
    std::vector<std::string> caseLines;
    GameObject& o = caseWorld.CreateObject("O");
    auto& caseJournal = o.AddComponent<testing::EventJournal>(caseLines);
    auto controller = PlayController();
    Animator& animator = o.AddComponent<Animator>(controller);
    caseJournal.ListenToAll(*controller);
    // The swapped-in controller is not on the animator yet, so its event needs a handler before
    // the step.
    caseJournal.ListenToAll(*swapped);
    controller.reset();  // the animator holds the only reference: swapping frees it
    // A later component with handlers of its own looks the event's name up
    // after the handler ran: the name must still be alive then.
    o.AddComponent<Bystander>();
    // Tells after the step whether the animator still exists, which the plain reference can't do.
    Handle<Animator> animatorHandle(animator);
    Scene scene{caseWorld, o, animator};
    // Replaces the journal's plain handler for "act": the name is noted first, then the row's
    // action runs.
    caseJournal.Listen("act", [&] { c.act(scene); });

    // "act" comes at 0.5 s, so 1 s of the frame is left. That would take Play through "end" if
    // nothing changed, and takes Other past its event at 0.25 s.
    caseWorld.Step(1.5f);
    std::string frame;
    for (const auto& line : caseLines) frame += (frame.empty() ? "" : " ") + line;
    EXPECT_EQ(frame, c.expectedFrame);
    if (c.expectedState) {
      ASSERT_TRUE(animatorHandle);
      EXPECT_EQ(animatorHandle->currentStateName(), c.expectedState);
    } else {
      EXPECT_FALSE(animatorHandle);
      // Destroying the object and destroying only the animator must both leave the system with no
      // entry.
      auto* system = caseWorld.FindSystem<AnimatorSystem>();
      ASSERT_NE(system, nullptr);
      EXPECT_EQ(system->registeredCount(), 0u);
    }
  }
}

TEST_F(AnimatorHandlerTest, ADisabledAnimatorPausesAndResumesWhereItStopped) {
  Animator& animator = AddAnimator(PlayController());
  journal.Listen("act", [&] { animator.SetEnabled(false); });
  // The handler stops the clip at 0.5 s, and the remaining 0.125 s of the frame is dropped.
  EXPECT_EQ(Frame(0.625f), "before act");
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));
  // Disabling keeps the state time, unlike hiding the object, which rewinds it.
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);

  animator.SetEnabled(true);
  // Resumes at 0.5 s with "same" still due, then reaches 0.875 s: past "after" at 0.75 but short
  // of "end" at 1.
  EXPECT_EQ(Frame(0.375f), "same after") << "the rest of the pass, each event once";
  EXPECT_EQ(Frame(1.0f), "end");
}

TEST_F(AnimatorHandlerTest, DestroyingAnotherAnimatorsObjectSkipsItForTheRestOfThePass) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("S", Clip("s", 1.0f, false, {{0.5f, "hit"}}));
  GameObject& first = world.CreateObject("First");
  GameObject& second = world.CreateObject("Second");
  // Added first, so it wakes first and its handler runs before Second has had its turn.
  AddAnimator(controller, &first);
  AddAnimator(controller, &second);
  Handle<GameObject> secondHandle(second);
  // Both journals write to the same lines, so a hit from Second would show up as another "hit".
  first.GetComponent<testing::EventJournal>()->Listen("hit", [&] { world.Destroy(&second); });

  EXPECT_EQ(Frame(1.0f), "hit") << "only the first one's";
  EXPECT_FALSE(secondHandle);
  EXPECT_EQ(world.FindSystem<AnimatorSystem>()->registeredCount(), 1u);
}

TEST_F(AnimatorHandlerTest, AnAnimatorCreatedByAnEventStartsInTheNextFrame) {
  auto spawned = std::make_shared<AnimatorController>();
  spawned->AddState("Born", Clip("born", 1.0f, false, {{0.0f, "born"}}));
  auto spawner = std::make_shared<AnimatorController>();
  spawner->AddState("S", Clip("s", 1.0f, false, {{0.25f, "spawn"}}));
  AddAnimator(spawner);
  // Creates an object, its journal and its animator while the system is in the middle of its pass.
  journal.Listen("spawn", [&] { AddAnimator(spawned, &world.CreateObject("Coin")); });

  // A quarter second of the frame is left after the spawn, yet the new animator does not enter its
  // state until the next step.
  EXPECT_EQ(Frame(0.5f), "spawn");
  EXPECT_EQ(Frame(0.5f), "born");
}

}  // namespace
}  // namespace engine
