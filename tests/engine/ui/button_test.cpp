/*
 * Clicks a button from code and checks which handlers run, in what order, and when a click is
 * refused. The fixture builds a button below a panel and a canvas, and the handlers made by Note
 * write words into a journal that the tests compare. Click returns whether the press was accepted,
 * which is separate from whether a message still finds its target. A parameterised suite runs one
 * refusal check over the different ways a button can be out of use.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ButtonTest : public ::testing::Test {
 public:  // the case table builds through these
  // Members are initialised in the order declared, and each object here is built from the ones
  // above it, so the order must stay.
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();
  GameObject& panel = world.CreateObject("Panel", &canvas);
  GameObject& undo = world.CreateObject("Undo", &panel);
  Button& button = undo.AddComponent<Button>();
  std::vector<std::string> journal;

  // The returned function owns its copy of the word but points at the fixture, so it may be called
  // only while the fixture lives.
  std::function<void()> Note(std::string what) {
    return [this, what = std::move(what)] { journal.push_back(what); };
  }
};

TEST_F(ButtonTest, HandlersRunInTheOrderAddedFunctionsAndMessagesAlike) {
  GameObject& controller = world.CreateObject("Controller");
  controller.AddComponent<Component>().On("UndoButtonClicked", Note("message"));
  button.AddListener(Note("first"));
  button.AddMessage(controller, "UndoButtonClicked");
  button.AddListener(Note("last"));

  EXPECT_TRUE(button.Click());
  EXPECT_THAT(journal, ElementsAre("first", "message", "last"));
}

TEST_F(ButtonTest, HandlersChangingTheListAffectOnlyLaterClicks) {
  button.AddListener([this] {
    journal.push_back("clear");
    // Removes the handler that is running right now. It goes on to use its captured pointer in the
    // next line, so the click must keep its handlers alive until they return; that is also why
    // "second" still runs.
    button.RemoveAllListeners();
    button.AddListener(Note("added"));
  });
  button.AddListener(Note("second"));

  button.Click();
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("clear", "second"));
  button.Click();
  EXPECT_THAT(journal, ElementsAre("added"));
}

// A locked button must not look like a live one: its own picture greys while
// it takes no presses, keeping its alpha, and comes back when it takes them
// again; its label keeps its colour.
TEST_F(ButtonTest, ItsPictureGreysWhileItTakesNoPresses) {
  Image& picture = undo.AddComponent<Image>("ui/buttonGreen");
  picture.SetColor({1.0f, 0.5f, 0.25f, 0.8f});
  // The label sits on a child object, so it shows that the greying stays with the button's own
  // object.
  GameObject& labelObject = world.CreateObject("Label", &undo);
  Text& label = labelObject.AddComponent<Text>();
  EXPECT_EQ(picture.ShownColor(), picture.color());

  button.SetInteractable(false);
  const float shade = Graphic::kDisabledShade;
  // Red, green and blue are each multiplied by the shade; the alpha of 0.8 is left alone.
  EXPECT_EQ(picture.ShownColor(), (Color{1.0f * shade, 0.5f * shade, 0.25f * shade, 0.8f}));
  EXPECT_EQ(label.ShownColor(), label.color());
  // A button switched off altogether is no button: its picture is plain.
  button.SetEnabled(false);
  // The button is still not interactable here, so being disabled is what takes the grey away.
  EXPECT_EQ(picture.ShownColor(), picture.color());
  button.SetEnabled(true);
  button.SetInteractable(true);
  EXPECT_EQ(picture.ShownColor(), picture.color());
}

TEST_F(ButtonTest, MessageToAGoneTargetIsSkipped) {
  GameObject& controller = world.CreateObject("Controller");
  controller.AddComponent<Component>().On("UndoButtonClicked", Note("message"));
  button.AddMessage(controller, "UndoButtonClicked");
  button.AddListener(Note("after"));
  world.Destroy(&controller);
  // Lets the destruction complete, so that the click meets a target that is really gone.
  world.Step(1.0f / 60);

  EXPECT_TRUE(button.Click());
  EXPECT_THAT(journal, ElementsAre("after"));
}

struct InertCase {
  const char* name;
  // Takes the fixture as an argument because the cases are created before a test's fixture exists.
  std::function<void(ButtonTest&)> apply;
};

class ButtonInertTest : public ButtonTest, public ::testing::WithParamInterface<InertCase> {};

TEST_P(ButtonInertTest, ClickRunsNothing) {
  button.AddListener(Note("clicked"));
  GetParam().apply(*this);
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_FALSE(button.Click());
  EXPECT_THAT(journal, IsEmpty());
}

// "BeingDestroyed" clicks with no step after Destroy: the button can still be reached but must
// already refuse. The case names become part of the test names, so they have to be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonInertTest,
    ::testing::Values(
        InertCase{"NotInteractable", [](ButtonTest& test) { test.button.SetInteractable(false); }},
        InertCase{"Disabled", [](ButtonTest& test) { test.button.SetEnabled(false); }},
        InertCase{"Inactive", [](ButtonTest& test) { test.undo.SetActive(false); }},
        InertCase{"ParentInactive", [](ButtonTest& test) { test.panel.SetActive(false); }},
        InertCase{"GroupNotInteractable",
                  [](ButtonTest& test) { test.panel.AddComponent<CanvasGroup>().SetInteractable(false); }},
        InertCase{"BeingDestroyed", [](ButtonTest& test) { test.world.Destroy(&test.undo); }}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace engine
