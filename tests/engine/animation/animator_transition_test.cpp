/*
 * Builds small animator controllers in code, drives them through parameters and Play, and checks
 * the current state, the time spent in it and the clip events fired. A controller gets its
 * parameters and states before the transitions that name them, and is then handed to an animator,
 * which keeps its own parameter values and state. Frame and Frames advance time and return the
 * names of the events fired, so an event at time 0 marks the moment a state is entered. Steps and
 * clip lengths are binary fractions, so the summed times are exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/animation/AnimationFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class AnimatorTransitionTest : public testing::AnimationFixture {};

TEST_F(AnimatorTransitionTest, IntConditionsCompareAsWritten) {
  struct Case {
    IntCompare compare;
    int threshold;
    int value;
    bool leaves;
  };
  // Each operator gets one value that satisfies it and one that does not. For Greater and Less the
  // failing value equals the threshold, so a comparison that let equality through would be caught.
  const Case cases[] = {
      {IntCompare::Equals, 3, 3, true},     {IntCompare::Equals, 3, 2, false},
      {IntCompare::NotEquals, 3, 3, false}, {IntCompare::NotEquals, 3, 4, true},
      {IntCompare::Greater, 9, 10, true},   {IntCompare::Greater, 9, 9, false},
      {IntCompare::Less, 0, -1, true},      {IntCompare::Less, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "compare " << static_cast<int>(c.compare) << " "
                                      << c.threshold << " with " << c.value);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInteger("ComboIndex");
    // The state added first is where an animator starts, since no default is set here.
    controller->AddState("Idle", Clip("idle", 1.0f, true));
    controller->AddState("Show", Clip("show", 1.0f, false));
    // The parameter stands on the left and the threshold on the right: with Greater and 9, a value
    // of 10 leaves Idle and a value of 9 stays.
    controller->AddTransition("Idle", "Show").WhenInt("ComboIndex", c.compare, c.threshold);
    GameObject& o = world.CreateObject("Combo");
    Animator& animator = o.AddComponent<Animator>(controller);
    animator.SetInteger("ComboIndex", c.value);
    world.Step(0.125f);
    EXPECT_EQ(animator.currentStateName(), c.leaves ? "Show" : "Idle");
    // Testing an integer condition does not use the value up, in contrast to a trigger.
    EXPECT_EQ(animator.GetInteger("ComboIndex"), c.value);
    world.Destroy(&o);
  }
}

TEST_F(AnimatorTransitionTest, AllConditionsOfATransitionMustHold) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Ready").AddInteger("Level");
  controller->AddState("Idle", Clip("idle", 1.0f, true));
  controller->AddState("Go", Clip("go", 1.0f, false, {{0.0f, "go"}}));
  controller->AddTransition("Idle", "Go")
      .WhenBool("Ready", true)
      .WhenInt("Level", IntCompare::Greater, 2);
  Animator& animator = AddAnimator(controller);

  animator.SetBool("Ready", true);
  animator.SetInteger("Level", 2);
  // Level 2 is not greater than 2, so the bool alone must not open the transition. Raising Level
  // to 3 makes both conditions true.
  EXPECT_EQ(Frame(0.125f), "");
  animator.SetInteger("Level", 3);
  EXPECT_EQ(Frame(0.125f), "go") << "entered and its time-0 event fired in the same pass";
  EXPECT_EQ(animator.currentStateName(), "Go");
}

TEST_F(AnimatorTransitionTest, ATriggerIsConsumedByTheTransitionThatUsesItAndWaitsUntilThen) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("ShowLight");
  controller->AddState("Idle", Clip("idle", 1.0f, true));
  controller->AddState("Light", Clip("light", 0.5f, false, {{0.0f, "light"}}));
  controller->AddTransition("Idle", "Light").WhenTrigger("ShowLight");
  controller->AddTransition("Light", "Idle").AfterClipEnds();
  Animator& animator = AddAnimator(controller);

  animator.SetTrigger("ShowLight");
  // The transition is taken before time advances, so this frame already brings Light to 0.25 s.
  // The next one reaches its end at 0.5 s and returns to Idle, where the used trigger cannot fire
  // again.
  EXPECT_EQ(Frame(0.25f), "light");
  EXPECT_THAT(Frames({0.25f, 0.25f, 0.25f}), ElementsAre("", "", ""))
      << "played once, back in Idle";
  EXPECT_EQ(animator.currentStateName(), "Idle");

  // Set while Light plays, where nothing uses it: it waits and is used once
  // Idle is back.
  animator.SetTrigger("ShowLight");
  EXPECT_EQ(Frame(0.25f), "light");
  animator.SetTrigger("ShowLight");
  // The first of these frames brings Light from 0.25 s to its end at 0.5 s, returns to Idle and
  // lets the waiting trigger start Light again, all in one pass. That is why the event shows up in
  // the first frame and not in the second.
  EXPECT_THAT(Frames({0.25f, 0.25f, 0.25f}), ElementsAre("light", "", ""));

  animator.SetTrigger("ShowLight");
  animator.ResetTrigger("ShowLight");
  EXPECT_EQ(Frame(0.25f), "") << "a reset trigger is gone";
}

TEST_F(AnimatorTransitionTest, ExitTimeWaitsForTheEndOfTheClipOrOfALoop) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Leave");
  controller->AddState("Once", Clip("once", 1.0f, false));
  controller->AddState("Spin", Clip("spin", 1.0f, true));
  controller->AddState("Done", Clip("done", 1.0f, false, {{0.0f, "done"}}));
  // The end of the clip is one more requirement beside the bool; neither is enough alone.
  controller->AddTransition("Once", "Done").AfterClipEnds().WhenBool("Leave", true);
  controller->AddTransition("Spin", "Done").AfterClipEnds().WhenBool("Leave", true);
  Animator& animator = AddAnimator(controller);

  animator.SetBool("Leave", true);
  EXPECT_EQ(Frame(0.5f), "") << "condition holds, but the clip has not ended";
  // 0.5 s plus 0.75 s makes 1.25 s, which is 0.25 s past the end of the 1 s clip. That remainder
  // is spent in Done instead of being dropped.
  EXPECT_EQ(Frame(0.75f), "done") << "left at the end; the leftover 0.25 s went on";
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);

  // A finished clip holds and leaves as soon as the condition holds.
  animator.SetBool("Leave", false);
  animator.Play("Once");
  // Four seconds pass on a one second clip. With Leave off the state must stay, finished, and not
  // fall through to Done.
  EXPECT_THAT(Frames({2.0f, 2.0f}), ElementsAre("", ""));
  EXPECT_EQ(animator.currentStateName(), "Once");
  animator.SetBool("Leave", true);
  EXPECT_EQ(Frame(0.125f), "done");

  // A loop leaves only where a pass ends.
  animator.SetBool("Leave", false);
  animator.Play("Spin");
  // The loop stands at 0.25 s when Leave is switched on, then at 0.75 s, still inside its first
  // pass. The last step goes to 1.25 s, so Spin is left at 1.0 s and Done receives the remaining
  // 0.25 s.
  Frame(0.25f);
  animator.SetBool("Leave", true);
  EXPECT_EQ(Frame(0.5f), "");
  EXPECT_EQ(animator.currentStateName(), "Spin");
  EXPECT_EQ(Frame(0.5f), "done");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionDoesNotRestartItsOwnTargetUnlessAllowed) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("IsCrushing").AddTrigger("Again");
  controller->AddState("Idle", Clip("idle", 1.0f, true));
  controller->AddState("Crush", Clip("crush", 1.0f, false, {{0.0f, "crush"}}));
  // IsCrushing stays true after the entry, so without the guard against re-entry Crush would start
  // again in each frame and never get past its beginning.
  controller->AddAnyStateTransition("Crush").WhenBool("IsCrushing", true);
  controller->AddAnyStateTransition("Crush").WhenTrigger("Again").AllowReentry();
  Animator& animator = AddAnimator(controller);

  animator.SetBool("IsCrushing", true);
  EXPECT_THAT(Frames({0.25f, 0.25f}), ElementsAre("crush", "")) << "the flag stays on, no restart";
  // Two frames of 0.25 s add up to 0.5 s; a restart in the second one would have left 0.25 s.
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);

  animator.SetTrigger("Again");
  EXPECT_THAT(Frames({0.25f, 0.25f}), ElementsAre("crush", "")) << "restarted once, trigger used";
  // Crush stood at 0.5 s before the trigger. Restarted, it runs from 0 to 0.5 s again; without the
  // restart it would stand at 1 s.
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionsComeBeforeAStatesOwn) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Go");
  controller->AddState("Idle", Clip("idle", 1.0f, true));
  controller->AddState("Own", Clip("own", 1.0f, false));
  controller->AddState("Any", Clip("any", 1.0f, false));
  // Idle's own transition is added first and depends on the same bool, so the order of adding
  // cannot explain why Any wins.
  controller->AddTransition("Idle", "Own").WhenBool("Go", true);
  controller->AddAnyStateTransition("Any").WhenBool("Go", true);
  Animator& animator = AddAnimator(controller);
  animator.SetBool("Go", true);
  world.Step(0.125f);
  EXPECT_EQ(animator.currentStateName(), "Any");
}

TEST_F(AnimatorTransitionTest, PlayRestartsAStateAndItsTimeZeroEventsFireInTheNextPass) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", Clip("idle", 1.0f, true, {{0.0f, "idle"}}));
  controller->AddState("Pop", Clip("pop", 1.0f, false, {{0.0f, "pop"}, {0.5f, "pop.mid"}}));
  Animator& animator = AddAnimator(controller);
  EXPECT_EQ(Frame(0.5f), "idle");

  // Play changes the state at once, while the events of the new state wait for the next step.
  EXPECT_TRUE(animator.Play("Pop"));
  EXPECT_EQ(Take(), "") << "events wait for the animation phase";
  EXPECT_EQ(animator.currentStateName(), "Pop");
  // A single step from 0 to 0.75 s passes the events at 0 and at 0.5 s; both are reported, in time
  // order.
  EXPECT_EQ(Frame(0.75f), "pop pop.mid");
  EXPECT_TRUE(animator.Play("Pop"));
  EXPECT_EQ(Frame(0.25f), "pop") << "playing the current state starts it over";

  // A failed Play returns false and leaves both the current state and its time as they were.
  EXPECT_FALSE(animator.Play("NoSuchState"));
  EXPECT_EQ(animator.currentStateName(), "Pop");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.25f);
}

TEST_F(AnimatorTransitionTest, OneControllerServesManyAnimatorsEachWithItsOwnState) {
  auto controller = std::make_shared<AnimatorController>("tile");
  controller->AddBool("IsFlying");
  controller->AddState("Idle", Clip("idle", 1.0f, true));
  controller->AddState("Fly", Clip("fly", 0.5f, false, {{0.5f, "SendTileToSlot"}}));
  controller->AddTransition("Idle", "Fly").WhenBool("IsFlying", true);

  std::vector<Animator*> tiles;
  for (int i = 0; i < 3; ++i)
    tiles.push_back(&AddAnimator(controller, &world.CreateObject("Tile")));
  tiles[1]->SetBool("IsFlying", true);
  // Only one tile has the flag, so exactly one event is expected. It sits at 0.5 s, the very end
  // of the clip, and must fire when the step lands right on it.
  EXPECT_EQ(Frame(0.5f), "SendTileToSlot");
  EXPECT_EQ(tiles[0]->currentStateName(), "Idle");
  EXPECT_EQ(tiles[1]->currentStateName(), "Fly");
  EXPECT_FALSE(tiles[2]->GetBool("IsFlying"));
}

TEST_F(AnimatorTransitionTest, UnknownOrMistypedParametersAreIgnored) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddBool("Flag").AddInteger("Count", 7).AddTrigger("Hit");
  controller->AddState("Idle", Clip("idle", 1.0f, true));
  Animator& animator = AddAnimator(controller);

  animator.SetBool("Missing", true);
  // From here on the names exist but belong to parameters of another type. The setters must
  // neither convert the value nor throw.
  animator.SetBool("Count", true);
  animator.SetInteger("Flag", 5);
  animator.SetTrigger("Flag");
  EXPECT_FALSE(animator.GetBool("Missing"));
  EXPECT_FALSE(animator.GetBool("Flag"));
  EXPECT_EQ(animator.GetInteger("Count"), 7) << "default value, untouched";
  // Reading a bool through the integer getter gives 0, not the 5 that was refused above.
  EXPECT_EQ(animator.GetInteger("Flag"), 0);

  Animator& bare = world.CreateObject("Bare").AddComponent<Animator>();
  bare.SetBool("Flag", true);
  EXPECT_FALSE(bare.Play("Idle"));
  EXPECT_EQ(bare.currentStateName(), "");
  world.Step(0.125f);  // an animator without a controller just sits there
}

TEST_F(AnimatorTransitionTest, MistakesInBuildingAControllerFailAtOnce) {
  AnimatorController controller("broken");
  controller.AddBool("Flag").AddTrigger("Hit");
  // A state may be added without a clip, so the exception on the next line comes from the repeated
  // name.
  controller.AddState("A", nullptr);
  EXPECT_THROW(controller.AddState("A", nullptr), std::invalid_argument);
  EXPECT_THROW(controller.AddBool("Flag"), std::invalid_argument);
  EXPECT_THROW(controller.AddTransition("A", "Nowhere"), std::invalid_argument);
  EXPECT_THROW(controller.SetDefaultState("Nowhere"), std::invalid_argument);
  // A transition from a state to itself is accepted. Its conditions are checked against the
  // declared parameters as they are added, by name and by type.
  auto& t = controller.AddTransition("A", "A");
  EXPECT_THROW(t.WhenBool("Hit", true), std::invalid_argument) << "a trigger is not a bool";
  EXPECT_THROW(t.WhenTrigger("Missing"), std::invalid_argument);
  EXPECT_THROW(PropertyTrack("", AnimatedProperty::Color, KeyframeCurve<float>()),
               std::invalid_argument);
}

}  // namespace
}  // namespace engine
