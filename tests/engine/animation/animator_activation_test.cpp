#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
    controller->AddBool("CloseButtonClicked").AddInteger("Page");
    controller->AddState("Open",
                         Clip("open", 0.5f, false, {{0.0f, "OpenStart"}, {0.5f, "OpenEnd"}}));
    controller->AddState("Shown", Clip("shown", 1.0f, true));
    controller->AddState("Close", Clip("close", 0.5f, false, {{0.5f, "PopupEndAnimEvent"}}));
    controller->AddTransition("Open", "Shown").AfterClipEnds();
    controller->AddTransition("Shown", "Close").WhenBool("CloseButtonClicked", true);
    return controller;
  }
};

TEST_F(AnimatorActivationTest, AHiddenPopupStartsOverWhenShownAgain) {
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& popup = world.CreateObject("Popup", &canvas);
  popup.SetActive(false);  // popups wait hidden until they are opened
  Animator& animator = AddAnimator(PopupController(), &popup);
  popup.GetComponent<testing::EventJournal>()->Listen("PopupEndAnimEvent",
                                                      [&] { popup.SetActive(false); });
  EXPECT_EQ(Frame(1.0f), "") << "not woken while hidden";

  popup.SetActive(true);
  EXPECT_THAT(Frames({0.25f, 0.25f, 0.25f}), ElementsAre("OpenStart", "OpenEnd", ""));
  animator.SetBool("CloseButtonClicked", true);
  EXPECT_THAT(Frames({0.25f, 0.25f}), ElementsAre("", "PopupEndAnimEvent"));
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));

  animator.SetInteger("Page", 2);  // set while hidden: kept
  popup.SetActive(true);
  EXPECT_EQ(Frame(0.25f), "OpenStart") << "the opening clip plays again";
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_FALSE(animator.GetBool("CloseButtonClicked")) << "parameters back to their defaults";
  EXPECT_EQ(animator.GetInteger("Page"), 2);
}

TEST_F(AnimatorActivationTest, AnAnimatorUnderAnInactiveParentNeitherAdvancesNorFires) {
  GameObject& parent = world.CreateObject("Parent");
  GameObject& child = world.CreateObject("Child", &parent);
  Animator& animator = AddAnimator(PopupController(), &child);
  EXPECT_EQ(Frame(0.25f), "OpenStart");

  parent.SetActive(false);
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.0f) << "rewound, not advanced";
  parent.SetActive(true);
  EXPECT_THAT(Frames({0.25f, 0.25f}), ElementsAre("OpenStart", "OpenEnd"));
}

TEST_F(AnimatorActivationTest, AnAnimatorStartedDisabledWaitsUntilEnabled) {
  // A tile's animator is off until the tile is tapped; switching it on plays
  // from the default state's start.
  Animator& animator = AddAnimator(PopupController());
  animator.SetEnabled(false);
  EXPECT_THAT(Frames({1.0f, 1.0f}), ElementsAre("", ""));
  animator.SetEnabled(true);
  EXPECT_EQ(Frame(0.5f), "OpenStart OpenEnd");
}

TEST_F(AnimatorActivationTest, ADestroyedAnimatorLeavesTheSystem) {
  Animator& kept = AddAnimator(PopupController());
  GameObject& other = world.CreateObject("Other");
  AddAnimator(PopupController(), &other);
  auto& system = world.System<AnimatorSystem>(FramePhase::Animation);
  EXPECT_EQ(system.registeredCount(), 2u);
  world.Destroy(&other);
  Frame(0.25f);
  EXPECT_EQ(system.registeredCount(), 1u);
  EXPECT_EQ(kept.currentStateName(), "Open");
}

}  // namespace
}  // namespace engine
