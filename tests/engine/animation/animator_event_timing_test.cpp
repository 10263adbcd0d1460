/*
 * Pins down when animation events fire as time is cut into frames of different lengths. A table
 * runs single-state controllers frame by frame and compares the events of each step, covering
 * entry, clip ends, loops and speed. Further tests cover the caps that keep one huge frame or a
 * cycle of transitions from running on, the carrying of leftover time from state to state, and the
 * delivery of event arguments. Expected results follow from clip time alone, so changing a length,
 * an event time or a step means working out the strings again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAreArray;

class AnimatorEventTimingTest : public testing::AnimationFixture {};

// One row plays a single state: step dts[i] must yield expectedPerFrame[i], so both lists need the
// same length. Speed comes last with a default, which lets most rows leave it out.
struct TimingCase {
  const char* what;
  float length;
  bool looping;
  std::vector<testing::AnimationFixture::TimedEvent> events;
  std::vector<float> dts;
  std::vector<std::string> expectedPerFrame;
  float speed = 1.0f;
};

// Times and frame lengths are binary fractions, so every boundary is hit
// exactly and the table shows the rule, not rounding.
// clang-format off
const std::vector<TimingCase>& TimingCases() {
  // In the looping row with 0.75 s frames, the first covers 0 to 0.75 and fires "a b". The second
  // reaches 1.5: "c" at the end of the pass, then "a" and "b" of the next. The third reaches 2.25
  // and fires "c a". With a 0.5 s loop and an event at 0.25, a 1.75 s frame meets it at 0.25,
  // 0.75, 1.25 and 1.75, so four times; the next 0.25 s only lands on the loop's end.
  static const std::vector<TimingCase> cases = {
      {"an event at 0 fires on entry, later ones when the time reaches them",
       1.0f, false, {{0.0f, "a"}, {0.5f, "b"}, {1.0f, "c"}},
       {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}, {"a", "b", "", "c", ""}},
      {"one long frame fires every event once, in time order, and the end holds",
       1.0f, false, {{0.0f, "a"}, {0.5f, "b"}, {1.0f, "c"}},
       {5.0f, 0.25f, 5.0f}, {"a b c", "", ""}},
      {"an event at exactly the length fires when the frame lands on it",
       1.0f, false, {{1.0f, "end"}},
       {0.5f, 0.5f, 0.5f}, {"", "end", ""}},
      {"events of equal time keep the order they were added",
       1.0f, false, {{0.5f, "x"}, {0.5f, "y"}, {0.25f, "w"}, {0.5f, "z"}},
       {1.0f}, {"w x y z"}},
      {"times outside the clip are clamped into it",
       1.0f, false, {{-2.0f, "early"}, {7.0f, "late"}},
       {0.5f, 0.5f}, {"early", "late"}},
      {"a looping clip fires its events again on each pass",
       1.0f, true, {{0.0f, "a"}, {0.5f, "b"}, {1.0f, "c"}},
       {0.75f, 0.75f, 0.75f}, {"a b", "c a b", "c a"}},
      {"a frame of several loop lengths fires every pass",
       0.5f, true, {{0.25f, "t"}},
       {1.75f, 0.25f}, {"t t t t", ""}},
      {"landing on the loop's end waits with the next pass for more time",
       1.0f, true, {{0.0f, "s"}},
       {0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {"s", "", "s", "", "s"}},
      {"a clip of length 0 fires once and does not loop",
       0.0f, true, {{0.0f, "once"}},
       {0.125f, 0.125f}, {"once", ""}},
      {"speed scales the clip's time",
       1.0f, false, {{0.5f, "b"}, {1.0f, "c"}},
       {0.25f, 0.25f}, {"b", "c"}, 2.0f},
      {"speed 0 enters the state but never advances",
       1.0f, false, {{0.0f, "a"}, {0.5f, "b"}},
       {1.0f, 1.0f}, {"a", ""}, 0.0f},
  };
  return cases;
}
// clang-format on

TEST_F(AnimatorEventTimingTest, EventsOfOneStateFireOncePerPassInTimeOrder) {
  for (const TimingCase& c : TimingCases()) {
    SCOPED_TRACE(c.what);
    // A fresh world and journal for each row, so no clip time, state or noted line carries over
    // from the row before.
    World caseWorld{Services{}};
    std::vector<std::string> caseLines;
    GameObject& o = caseWorld.CreateObject("O");
    auto& caseJournal = o.AddComponent<testing::EventJournal>(caseLines);
    auto controller = std::make_shared<AnimatorController>("single");
    controller->AddState("S", Clip("clip", c.length, c.looping, c.events));
    caseJournal.ListenToAll(*controller);
    // Set before the first step, so it scales the whole run: at speed 2 a 0.25 s frame moves the
    // clip by 0.5 s. At speed 0 the event at 0 still fires, because entering a state takes no
    // time.
    o.AddComponent<Animator>(controller).SetSpeed(c.speed);

    std::vector<std::string> perFrame;
    for (float dt : c.dts) {
      caseWorld.Step(dt);
      std::string joined;
      for (const auto& line : caseLines) joined += (joined.empty() ? "" : " ") + line;
      // Emptied after each step, so a string holds the events of one frame only.
      caseLines.clear();
      perFrame.push_back(joined);
    }
    EXPECT_THAT(perFrame, ElementsAreArray(c.expectedPerFrame));
  }
}

TEST_F(AnimatorEventTimingTest, AHugeFrameOnALoopIsCappedAndTheLoopGoesOnAfterwards) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Spin", Clip("spin", 0.25f, true, {{0.0f, "lap"}}));
  Animator& animator = AddAnimator(controller);

  world.Step(1000.0f);  // 4000 laps' worth of time
  // The event sits at time 0, so it fires once on entry and once more for each wrap the cap lets
  // through.
  EXPECT_EQ(lines.size(), 1u + Animator::kMaxLoopsPerFrame) << "the entry plus the capped passes";
  lines.clear();
  EXPECT_EQ(animator.currentStateName(), "Spin");

  // Laps come at the normal pace again, one per two frames of 0.125 s on a 0.25 s clip. The time
  // cut off by the cap is dropped, not paid out in later frames.
  EXPECT_THAT(Frames({0.125f, 0.125f, 0.125f, 0.125f}), ElementsAreArray({"lap", "", "lap", ""}));
}

TEST_F(AnimatorEventTimingTest, ACycleOfTransitionsIsCappedPerFrame) {
  // A and B hand over to each other while "Flip" is on: without a cap the
  // frame would never end.
  auto controller = std::make_shared<AnimatorController>();
  // A bool rather than a trigger: it stays true after a transition, so both conditions keep
  // holding and the cycle takes up no time.
  controller->AddBool("Flip");
  controller->AddState("A", Clip("a", 1.0f, false, {{0.0f, "A"}}));
  controller->AddState("B", Clip("b", 1.0f, false, {{0.0f, "B"}}));
  controller->AddTransition("A", "B").WhenBool("Flip", true);
  controller->AddTransition("B", "A").WhenBool("Flip", true);
  Animator& animator = AddAnimator(controller);
  EXPECT_EQ(Frame(0.125f), "A");

  animator.SetBool("Flip", true);
  world.Step(0.125f);
  // Each state has one event at time 0, so the number of lines equals the number of states
  // entered.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(Animator::kMaxStateEntriesPerFrame));
  lines.clear();
  animator.SetBool("Flip", false);
  // The result is ignored because it depends on whether the cap is odd or even which state is left
  // pending. Only the frame after it has to be quiet.
  Frame(0.125f);  // the entry left pending by the cap
  EXPECT_EQ(Frame(0.125f), "") << "settled once the cycle is broken";
}

// A sequence of states run at different frame rates: the events, and where
// the animator ends up, must not depend on how the time was cut into frames.
TEST_F(AnimatorEventTimingTest, ASequenceOfStatesPlaysTheSameAtEveryFrameRate) {
  // One controller serves all the runs; the world, animator, journal and tick count are made anew
  // for each frame length.
  auto controller = std::make_shared<AnimatorController>("sequence");
  controller->AddTrigger("Stop");
  controller->AddState("Intro",
                       Clip("intro", 1.0f, false,
                            {{0.0f, "intro.start"}, {0.5f, "intro.mid"}, {1.0f, "intro.end"}}));
  controller->AddState("Loop",
                       Clip("loop", 0.5f, true, {{0.25f, "loop.tick"}, {0.375f, "loop.late"}}));
  controller->AddState("Outro",
                       Clip("outro", 0.75f, false, {{0.0f, "outro.start"}, {0.75f, "outro.end"}}));
  // Long enough that the clip does not end within the run, so its state time can be compared with
  // the time left over.
  controller->AddState("Idle", Clip("idle", 100.0f, false, {{0.0f, "idle.start"}}));
  controller->AddTransition("Intro", "Loop").AfterClipEnds();
  controller->AddTransition("Loop", "Outro").WhenTrigger("Stop");
  controller->AddTransition("Outro", "Idle").AfterClipEnds();

  // Intro 1 s; the third tick (1.25 s into Loop) stops the loop at once, so
  // the third "loop.late" never fires; Outro 0.75 s; Idle begins at 3 s.
  const std::vector<std::string> expected = {"intro.start", "intro.mid", "intro.end", "loop.tick",
                                             "loop.late",   "loop.tick", "loop.late", "loop.tick",
                                             "outro.start", "outro.end", "idle.start"};

  // The values run from steps that binary floats can't hold exactly, such as 1/60, to a single
  // frame covering the whole 10 s.
  for (float dt : {1.0f / 60.0f, 1.0f / 7.0f, 0.25f, 0.5f, 2.5f, 10.0f}) {
    SCOPED_TRACE("dt = " + std::to_string(dt));
    World runWorld{Services{}};
    std::vector<std::string> runLines;
    GameObject& o = runWorld.CreateObject("O");
    auto& runJournal = o.AddComponent<testing::EventJournal>(runLines);
    Animator& animator = o.AddComponent<Animator>(controller);
    int ticks = 0;
    // Registered before ListenToAll, which passes over names the journal already knows and so
    // leaves this counting handler in place.
    runJournal.Listen("loop.tick", [&] {
      // The transition has to happen at the tick's own time, not at the end of the frame;
      // otherwise a 10 s step would go on to fire "loop.late" and more ticks.
      if (++ticks == 3) animator.SetTrigger("Stop");
    });
    runJournal.ListenToAll(*controller);

    // Rounded rather than truncated, so a quotient just under 600 or 70 does not lose a frame.
    const int frames = static_cast<int>(std::lround(10.0f / dt));
    for (int i = 0; i < frames; ++i) runWorld.Step(dt);
    EXPECT_THAT(runLines, ElementsAreArray(expected));
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // The states before Idle take 1 + 1.25 + 0.75 = 3 s, which leaves 7 of the 10 s. The tolerance
    // absorbs the rounding summed up over many small steps.
    EXPECT_NEAR(animator.stateTime(), 7.0f, 1e-3f) << "leftover time carried into each next state";
  }
}

TEST_F(AnimatorEventTimingTest, AnEventCarriesItsArgumentToEveryComponentOfTheObject) {
  auto clip = std::make_shared<AnimationClip>("rewards", 1.0f);
  clip->AddEvent(0.5f, "SetCoinToFly", 11).AddEvent(0.5f, "PlaySound", std::string("coin"));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("S", clip);
  AddAnimator(controller);
  // An empty component is enough, since handlers are attached from outside through OnWithArg.
  struct Receiver : Component {};
  auto& second = actor.AddComponent<Receiver>();
  std::vector<std::string> got;
  journal.OnWithArg("SetCoinToFly", [&](const EventArg& arg) {
    // Asking for int also checks the type: std::get throws if the argument holds something else.
    got.push_back("a" + std::to_string(std::get<int>(arg)));
  });
  second.OnWithArg("SetCoinToFly", [&](const EventArg& arg) {
    got.push_back("b" + std::to_string(std::get<int>(arg)));
  });
  second.OnWithArg("PlaySound",
                   [&](const EventArg& arg) { got.push_back(std::get<std::string>(arg)); });
  world.Step(1.0f);
  // Both events lie at 0.5 s and keep the order they were added. Within the first, the journal
  // comes before the receiver because it was put on the actor earlier.
  EXPECT_THAT(got, ElementsAreArray({"a11", "b11", "coin"}));
}

}  // namespace
}  // namespace engine
