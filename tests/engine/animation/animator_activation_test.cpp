/*
 * Checks what hiding, disabling and destroying do to an animator's playback. The tests step a
 * world and compare the event names of each frame with an expected string, which shows both
 * whether an animator advanced and in which order several of them played. Hiding an object,
 * directly or through its parent, rewinds its animator, so showing it replays the default state
 * from the start. The last test builds a fresh world of three animators for each table row and
 * changes their enabled state before or during a pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class AnimatorActivationTest : public testing::AnimationFixture {
 protected:
  // A popup that opens, stays, and closes when its close flag is set; the
  // end of the closing clip hides it.
  static std::shared_ptr<AnimatorController> PopupController() {
    auto controller = std::make_shared<AnimatorController>("popup");
    // No transition reads Page, so a test can change it without moving the popup to another state.
    controller->AddBool("CloseButtonClicked").AddInteger("Page");
    controller->AddState("Open",
                         Clip("open", 0.5f, false, {{0.0f, "OpenStart"}, {0.5f, "OpenEnd"}}));
    controller->AddState("Shown", Clip("shown", 1.0f, true));
    controller->AddState("Close", Clip("close", 0.5f, false, {{0.5f, "PopupEndAnimEvent"}}));
    // Taken once the 0.5 s clip has run out. Shown has no events, so a frame spent there returns
    // an empty string.
    controller->AddTransition("Open", "Shown").AfterClipEnds();
    controller->AddTransition("Shown", "Close").WhenBool("CloseButtonClicked", true);
    return controller;
  }
};

TEST_F(AnimatorActivationTest, AHiddenPopupStartsOverWhenShownAgain) {
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& popup = world.CreateObject("Popup", &canvas);
  // Hidden before the animator is added, so the one-second frame below finds nothing to play.
  // Otherwise that frame would already fire OpenStart and OpenEnd.
  popup.SetActive(false);  // popups wait hidden until they are opened
  Animator& animator = AddAnimator(PopupController(), &popup);
  // AddAnimator has already registered a plain handler for this name. The closing frame expects
  // the name once, so this handler takes that one's place instead of running beside it.
  popup.GetComponent<testing::EventJournal>()->Listen("PopupEndAnimEvent",
                                                      [&] { popup.SetActive(false); });
  EXPECT_EQ(Frame(1.0f), "") << "not woken while hidden";

  popup.SetActive(true);
  EXPECT_THAT(Frames({0.25f, 0.25f, 0.25f}), ElementsAre("OpenStart", "OpenEnd", ""));
  animator.SetBool("CloseButtonClicked", true);
  // Close is entered at the start of the first frame, which brings it to 0.25 s; the second
  // reaches the event at 0.5 s, whose handler hides the popup.
  EXPECT_THAT(Frames({0.25f, 0.25f}), ElementsAre("", "PopupEndAnimEvent"));
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));

  // Values fall back to their defaults on hiding, not on showing: the close flag was set before
  // the popup hid and is lost, while Page is set afterwards and survives.
  animator.SetInteger("Page", 2);  // set while hidden: kept
  popup.SetActive(true);
  EXPECT_EQ(Frame(0.25f), "OpenStart") << "the opening clip plays again";
  EXPECT_EQ(animator.currentStateName(), "Open");
  // A flag still true here would send the reopened popup from Shown straight on to Close.
  EXPECT_FALSE(animator.GetBool("CloseButtonClicked")) << "parameters back to their defaults";
  EXPECT_EQ(animator.GetInteger("Page"), 2);
}

TEST_F(AnimatorActivationTest, AnAnimatorUnderAnInactiveParentNeitherAdvancesNorFires) {
  GameObject& parent = world.CreateObject("Parent");
  GameObject& child = world.CreateObject("Child", &parent);
  Animator& animator = AddAnimator(PopupController(), &child);
  EXPECT_EQ(Frame(0.25f), "OpenStart");

  // Only the parent is switched off; the child stops because one of its ancestors is inactive.
  parent.SetActive(false);
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f) << "rewound, not advanced";
  parent.SetActive(true);
  // OpenStart fires a second time because the rewind makes the default state be entered anew.
  EXPECT_THAT(Frames({0.25f, 0.25f}), ElementsAre("OpenStart", "OpenEnd"));
}

TEST_F(AnimatorActivationTest, AnAnimatorStartedDisabledWaitsUntilEnabled) {
  // A tile's animator is off until the tile is tapped; switching it on plays
  // from the default state's start.
  Animator& animator = AddAnimator(PopupController());
  // Disabled before the first step, so no state has been entered yet and the two seconds that
  // follow are not made up later.
  animator.SetEnabled(false);
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));
  animator.SetEnabled(true);
  // One frame as long as the clip covers both the entry event at 0 and the event at exactly 0.5 s.
  EXPECT_EQ(Frame(0.5f), "OpenStart OpenEnd");
}

TEST_F(AnimatorActivationTest, ADestroyedAnimatorLeavesTheSystem) {
  Animator& kept = AddAnimator(PopupController());
  GameObject& other = world.CreateObject("Other");
  AddAnimator(PopupController(), &other);
  auto& system = world.System<AnimatorSystem>(FramePhase::Animation);
  EXPECT_EQ(system.registeredCount(), 2u);
  world.Destroy(&other);
  // The count is read after a whole step, so the test does not depend on whether the entry goes at
  // once or during the pass.
  Frame(0.25f);
  EXPECT_EQ(system.registeredCount(), 1u);
  EXPECT_EQ(kept.currentStateName(), "Open");
}

// Only animators that play are visited, yet always in the order they woke,
// whatever order they were switched on in; one switched on during the pass
// plays in it only if its turn is still to come.
TEST(AnimatorPlayingOrder, EnabledAnimatorsPlayInWakeOrderAndChangesDuringThePassKeepIt) {
  // The handlers set up by a case capture this struct by reference, so it has to outlive the
  // frames that fire them.
  struct Three {
    Animator& a;
    Animator& b;
    Animator& c;
    testing::EventJournal& journalOf(Animator& animator) {
      // Dereferenced without a check: animatorOn gives each object its journal before its
      // animator.
      return *animator.gameObject().GetComponent<testing::EventJournal>();
    }
  };
  struct Case {
    const char* what;
    std::function<void(Three&)> arrange;
    std::size_t playing;  // after arranging
    const char* firstFrame;
    const char* secondFrame;
  };
  const std::vector<Case> cases = {
      {"all on", [](Three&) {}, 3, "a b c", "a b c"},
      {"the first switched off and on again goes back to its place",
       [](Three& t) {
         // Place follows wake order, not switch-on order; otherwise this row would read "b c a".
         t.a.SetEnabled(false);
         t.a.SetEnabled(true);
       },
       3, "a b c", "a b c"},
      {"a later one switched on by an earlier one's event plays in the same pass",
       [](Three& t) {
         // Two play after arranging, since b's handler has not run yet. It runs before c's turn,
         // so c still joins the first frame.
         t.c.SetEnabled(false);
         t.journalOf(t.b).Listen("b", [&t] { t.c.SetEnabled(true); });
       },
       2, "a b c", "a b c"},
      {"an earlier one switched on by a later one's event waits for the next frame",
       [](Three& t) {
         // By the time c's event switches a on, a's turn in that pass is over, hence "b c" first
         // and "a b c" next.
         t.a.SetEnabled(false);
         t.journalOf(t.c).Listen("c", [&t] { t.a.SetEnabled(true); });
       },
       2, "b c", "a b c"},
      {"one switched off by an earlier one's event is skipped",
       [](Three& t) { t.journalOf(t.a).Listen("a", [&t] { t.c.SetEnabled(false); }); }, 3, "a b", "a b"},
      {"one switched off and on again within the pass keeps its turn",
       [](Three& t) {
         t.journalOf(t.a).Listen("a", [&t] {
           t.b.SetEnabled(false);
           t.b.SetEnabled(true);
         });
       },
       3, "a b c", "a b c"},
      {"a hidden one is left out until shown",
       [](Three& t) { t.b.gameObject().SetActive(false); }, 2, "a c", "a c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World world{Services{}};
    std::vector<std::string> lines;
    auto animatorOn = [&](const char* name) -> Animator& {
      auto controller = std::make_shared<AnimatorController>(name);
      // A 1 s step covers one whole pass and so crosses the event at 0.5 s exactly once.
      auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);  // fires once a frame
      clip->AddEvent(0.5f, name);
      controller->AddState("S", clip);
      GameObject& o = world.CreateObject(name);
      o.AddComponent<testing::EventJournal>(lines).ListenToAll(*controller);
      return o.AddComponent<Animator>(controller);
    };
    // Braced initialisers are evaluated left to right, which fixes the wake order as a, b, c.
    Three three{animatorOn("a"), animatorOn("b"), animatorOn("c")};
    c.arrange(three);
    world.Step(0.0f);  // a frame of no time: the list settles, nothing fires
    auto& system = world.System<AnimatorSystem>(FramePhase::Animation);
    // Switched-off and hidden animators stay registered; only the playing count drops.
    EXPECT_EQ(system.registeredCount(), 3u);
    EXPECT_EQ(system.playingCount(), c.playing);
    auto frame = [&] {
      world.Step(1.0f);
      std::string joined;
      for (const auto& line : lines) joined += (joined.empty() ? "" : " ") + line;
      lines.clear();
      return joined;
    };
    EXPECT_EQ(frame(), c.firstFrame);
    EXPECT_EQ(frame(), c.secondFrame);
  }
}

}  // namespace
}  // namespace engine
