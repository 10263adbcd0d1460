/*
 * Builds small scenes of panels, buttons and tiles and checks who receives a press at a canvas
 * point. PressNow resolves a press at once, Press queues it until the world steps, and Raycast
 * reports the hit without delivering anything. Buttons and tiles write their names into the
 * fixture's journal, which Tap empties after pressing, so a test reads what one press caused. The
 * outcome tells apart a press that was delivered, caught without a handler, swallowed by a
 * disabled handler, or missed. Two case tables contrast blockers, which use the press up, with
 * hidden objects, which let it through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Outcome = PointerHit::Outcome;

// A board piece: takes presses without being a UI widget.
class TileStub : public Component, public PointerTarget {
 public:
  TileStub(std::vector<std::string>& journal, std::string label)
      : journal_(journal), label_(std::move(label)) {}
  void OnPointerDown() override { journal_.push_back(label_); }

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// Marks the update phase in the journal, so a test can see whether a click came before or after it
// within one step.
class UpdateNote : public Component {
 public:
  explicit UpdateNote(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  void Update(float) override { journal_.push_back("update"); }

 private:
  std::vector<std::string>& journal_;
};

class PointerInputTest : public ::testing::Test {
 public:  // the case tables below build scenes through these
  // Declared before canvas and input because their initialisers call into it, and members are
  // initialised in declaration order.
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();
  PointerInput& input = world.System<PointerInput>(FramePhase::Input);
  // Shared by button listeners, tiles and update notes, so the order of its entries is the order
  // in which they ran.
  std::vector<std::string> journal;

  // A panel with an image, in canvas units under `parent`.
  GameObject& Panel(std::string name, GameObject& parent, Vec2 position = {}, Vec2 size = {200, 200}) {
    GameObject& o = world.CreateObject(std::move(name), &parent);
    o.SetLocalPosition(position);
    o.SetSize(size);
    o.AddComponent<Image>("ui/panel");
    return o;
  }
  Button& ButtonOn(GameObject& o) {
    Button& b = o.AddComponent<Button>();
    // The name is copied into the listener, so the entry does not depend on a string held by the
    // object.
    b.AddListener([this, name = o.name()] { journal.push_back(name); });
    return b;
  }
  // The image is what a press hits and the button is what handles it. Disabling the button
  // swallows the press, while disabling the image lets it fall through.
  GameObject& ButtonPanel(std::string name, GameObject& parent, Vec2 position = {}, Vec2 size = {200, 200}) {
    GameObject& o = Panel(std::move(name), parent, position, size);
    ButtonOn(o);
    return o;
  }
  GameObject& Tile(std::string name, GameObject& parent, Vec2 position = {}, Vec2 size = {128, 128}) {
    // The name is copied here, not moved, because the stub below still needs it as its label.
    GameObject& o = world.CreateObject(name, &parent);
    o.SetLocalPosition(position);
    o.SetSize(size);
    o.AddComponent<TileStub>(journal, name);
    return o;
  }
  // Returns the journal and leaves it empty for the next tap. Entries written before the press
  // would be returned too, so the journal should be empty on entry.
  std::vector<std::string> Tap(Vec2 point = {}) {
    input.PressNow(world, point);
    return std::exchange(journal, {});
  }
};

TEST_F(PointerInputTest, TopmostTargetInDrawOrderWinsBySiblingOrderThenDepth) {
  // Both panels span -100..100 on each axis, so the default point lies in both and draw order
  // alone decides.
  GameObject& a = ButtonPanel("A", canvas);
  GameObject& b = ButtonPanel("B", canvas);
  EXPECT_THAT(Tap(), ElementsAre("B"));

  a.SetAsLastSibling();
  EXPECT_THAT(Tap(), ElementsAre("A"));

  // A child is drawn over its parent, but a later sibling of the parent is
  // drawn over the whole subtree, however deep.
  ButtonPanel("AInner", a, {}, {50, 50});
  EXPECT_THAT(Tap(), ElementsAre("AInner"));
  b.SetAsLastSibling();
  EXPECT_THAT(Tap(), ElementsAre("B"));

  // Off the later sibling's rectangle the deeper child is hit again.
  b.SetLocalPosition({300, 0});
  // B now spans 200..400 in x, so the origin falls to AInner (-25..25), while (80, 80) lies
  // outside AInner but still inside A.
  EXPECT_THAT(Tap(), ElementsAre("AInner"));
  EXPECT_THAT(Tap({80, 80}), ElementsAre("A"));
  // x = 600 is past B's right edge at 400, and the canvas has no image of its own to catch the
  // press.
  EXPECT_EQ(PointerInput::Raycast(world, {600, 0}).outcome, Outcome::Missed);
}

TEST_F(PointerInputTest, PressGoesToTheNearestHandlerOnTheTargetOrAbove) {
  GameObject& play = ButtonPanel("Play", canvas);
  GameObject& icon = Panel("Icon", play, {}, {80, 80});
  GameObject& deco = Panel("Sparkle", icon, {}, {40, 40});
  // A label is not a raycast target by default: it never hides its button.
  GameObject& label = world.CreateObject("Label", &deco);
  label.AddComponent<Text>("Play");

  PointerHit hit = PointerInput::Raycast(world, {});
  // The target is the topmost thing hit; the receiver is found by walking up from it, here past
  // Icon, which has no handler yet.
  EXPECT_EQ(hit.target.get(), &deco);
  EXPECT_EQ(hit.receiver.get(), &play);
  EXPECT_EQ(hit.outcome, Outcome::Delivered);
  EXPECT_THAT(journal, IsEmpty()) << "Raycast only reports";
  EXPECT_THAT(Tap(), ElementsAre("Play"));

  // A nearer handler takes it instead, and only it.
  ButtonOn(icon);
  // The tap still hits Sparkle, but the walk upwards now ends at Icon, so Play does not hear it as
  // well.
  EXPECT_THAT(Tap(), ElementsAre("Icon"));

  // An image with no handler anywhere above still catches the press.
  GameObject& banner = Panel("Banner", canvas);
  // Banner is a later sibling covering the same area as Play. The search for a handler goes up
  // Banner's own parents and does not turn to Play underneath.
  hit = input.PressNow(world, {});
  EXPECT_EQ(hit.target.get(), &banner);
  EXPECT_EQ(hit.outcome, Outcome::Unhandled);
  EXPECT_THAT(journal, IsEmpty());
}

TEST_F(PointerInputTest, PressesWaitForTheInputPhaseOfTheNextStep) {
  GameObject& undo = Panel("Undo", canvas);
  // Sits on the same object as the button, so "click" before "update" shows that queued presses
  // are handled ahead of component updates.
  undo.AddComponent<UpdateNote>(journal);
  Button& button = undo.AddComponent<Button>();
  // Captured by reference, so the listener may run only while this test body does; the steps below
  // are all inside it.
  bool pressAgain = true;
  button.AddListener([&] {
    journal.push_back("click");
    // A press made while presses are handled waits for the next frame.
    if (std::exchange(pressAgain, false)) input.Press({});
  });

  input.Press({});
  EXPECT_THAT(journal, IsEmpty());
  world.Step(1.0f / 60);
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("click", "update"));
  // The press made inside the listener is still queued: the step that handled the first one did
  // not pick it up.
  EXPECT_EQ(input.pendingPresses(), 1);
  world.Step(1.0f / 60);
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("click", "update"));
  // pressAgain is false by now, so the second click queued nothing and this step has only the
  // update.
  world.Step(1.0f / 60);
  EXPECT_THAT(journal, ElementsAre("update"));
}

struct SwallowCase {
  // Becomes the test's name suffix, which gtest requires to be unique and made of letters and
  // digits.
  const char* name;
  // Builds the blocker over the board's tile under `parent`.
  std::function<void(PointerInputTest&, GameObject& parent)> build;
};

class PointerSwallowTest : public PointerInputTest,
                           public ::testing::WithParamInterface<SwallowCase> {};

// Tile lies under the hud and the hud's own button lies above the blocker in the hierarchy. Either
// would write to the journal if a disabled handler passed the press on.
TEST_P(PointerSwallowTest, NothingBelowOrAboveGetsThePress) {
  Tile("Tile", canvas);
  GameObject& hud = ButtonPanel("Hud", canvas, {}, {600, 600});
  GetParam().build(*this, hud);

  PointerHit hit = input.PressNow(world, {});
  // Differs from Unhandled, where no handler was found at all: here one was found, and it refused
  // the press.
  EXPECT_EQ(hit.outcome, Outcome::Swallowed);
  EXPECT_THAT(journal, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, PointerSwallowTest,
    ::testing::Values(
        SwallowCase{"NonInteractableButton",
                    [](PointerInputTest& test, GameObject& hud) {
                      // Only Undo is disabled. The hud's button stays interactable and still must
                      // not get the press in its place.
                      GameObject& undo = test.Panel("Undo", hud);
                      test.ButtonOn(undo).SetInteractable(false);
                    }},
        SwallowCase{"ButtonUnderNonInteractableGroup",
                    [](PointerInputTest& test, GameObject& hud) {
                      hud.AddComponent<CanvasGroup>().SetInteractable(false);
                      test.ButtonPanel("Undo", hud);
                    }},
        SwallowCase{"TileUnderNonInteractableGroup",
                    [](PointerInputTest& test, GameObject& hud) {
                      // Tray has no image or handler; it just carries the group, showing that a
                      // group also governs targets that are not UI widgets.
                      GameObject& tray = test.world.CreateObject("Tray", &hud);
                      tray.AddComponent<CanvasGroup>().SetInteractable(false);
                      test.Tile("TrayTile", tray);
                    }}),
    [](const auto& c) { return std::string(c.param.name); });

struct HiddenCase {
  const char* name;
  bool topIsTile;  // else a button with an image
  // Hides `top`, which sits under `holder`.
  std::function<void(World&, GameObject& holder, GameObject& top)> hide;
};

class PointerHiddenTest : public PointerInputTest, public ::testing::WithParamInterface<HiddenCase> {};

// The opposite of the swallow cases: a hidden object neither takes the press nor blocks it, so the
// board behind receives it.
TEST_P(PointerHiddenTest, PressFallsThroughToWhatIsBelow) {
  Tile("Board", canvas, {}, {600, 600});
  GameObject& holder = world.CreateObject("Holder", &canvas);
  // Both kinds write "Top" when pressed, so one expectation serves the whole table.
  GameObject& top = GetParam().topIsTile ? Tile("Top", holder) : ButtonPanel("Top", holder);
  // Shows that Top wins while visible; without this, a Top that was never hit would pass the check
  // after hiding.
  ASSERT_THAT(Tap(), ElementsAre("Top"));

  GetParam().hide(world, holder, top);
  EXPECT_THAT(Tap(), ElementsAre("Board"));
}

INSTANTIATE_TEST_SUITE_P(
    Invisible, PointerHiddenTest,
    ::testing::Values(
        HiddenCase{"Inactive", false, [](World&, GameObject&, GameObject& top) { top.SetActive(false); }},
        HiddenCase{"ParentInactive", false,
                   [](World&, GameObject& holder, GameObject&) { holder.SetActive(false); }},
        HiddenCase{"ImageDisabled", false,
                   [](World&, GameObject&, GameObject& top) { top.GetComponent<Image>()->SetEnabled(false); }},
        HiddenCase{"ImageNotARaycastTarget", false,
                   [](World&, GameObject&, GameObject& top) {
                     // The button itself stays enabled, but without an image to hit, the press
                     // does not reach it.
                     top.GetComponent<Image>()->SetRaycastTarget(false);
                   }},
        HiddenCase{"ImageTransparent", false,
                   [](World&, GameObject&, GameObject& top) { top.GetComponent<Image>()->SetAlpha(0.0f); }},
        HiddenCase{"GroupAlphaZero", false,
                   [](World&, GameObject& holder, GameObject&) {
                     // The group is on the parent, so this also checks that its alpha counts for
                     // the objects below it.
                     holder.AddComponent<CanvasGroup>().SetAlpha(0.0f);
                   }},
        HiddenCase{"GroupLetsRaycastsThrough", false,
                   [](World&, GameObject& holder, GameObject&) {
                     holder.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                   }},
        HiddenCase{"BeingDestroyed", false,
                   [](World& world, GameObject& holder, GameObject&) { world.Destroy(&holder); }},
        HiddenCase{"TileInactive", true, [](World&, GameObject&, GameObject& top) { top.SetActive(false); }},
        HiddenCase{"TileComponentDisabled", true,
                   [](World&, GameObject&, GameObject& top) {
                     // The object stays active; just the component that takes presses is switched
                     // off.
                     top.GetComponent<TileStub>()->SetEnabled(false);
                   }},
        HiddenCase{"TileUnderGroupAlphaZero", true,
                   [](World&, GameObject& holder, GameObject&) {
                     holder.AddComponent<CanvasGroup>().SetAlpha(0.0f);
                   }},
        HiddenCase{"TileUnderClickThroughGroup", true,
                   [](World&, GameObject& holder, GameObject&) {
                     holder.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                   }}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(PointerInputTest, PopupBackdropBlocksTheBoardUntilClosed) {
  // The board lives in world units, drawn before the popup canvas.
  GameObject& board = world.CreateObject("Board");
  // One world unit is 192 canvas units, so a tile at x = 1 is found at canvas x = 192.
  GameObject& tile = Tile("Tile", board, {1.0f, 0.0f}, {0.5f, 0.5f});
  GameObject& popupCanvas = world.CreateCanvas("PopupCanvas");
  GameObject& popup = world.CreateObject("Popup", &popupCanvas);
  // Covers the whole canvas and has no button, so a press on it ends as Unhandled but still does
  // not reach the tile.
  GameObject& backdrop = Panel("Backdrop", popup, {}, {World::kCanvasWidth, World::kCanvasHeight});
  // See-through but not fully transparent: an alpha of 0 would let presses through to the board.
  backdrop.GetComponent<Image>()->SetColor({0, 0, 0, 0.6f});
  // Created after the backdrop and therefore drawn over it; it spans y -460..-340.
  ButtonPanel("Close", popup, {0, -400}, {300, 120});

  Vec2 onTile = PointerInput::CanvasPointOf(tile);
  EXPECT_EQ(onTile, Vec2(192.0f, 0.0f));
  PointerHit hit = input.PressNow(world, onTile);
  EXPECT_EQ(hit.target.get(), &backdrop);
  EXPECT_EQ(hit.outcome, Outcome::Unhandled);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_THAT(Tap({0, -400}), ElementsAre("Close"));

  popup.SetActive(false);
  EXPECT_THAT(Tap(onTile), ElementsAre("Tile"));
  // The tile's rectangle is half a world unit wide: 96 canvas units.
  EXPECT_THAT(Tap(onTile + Vec2(47.0f, 0.0f)), ElementsAre("Tile"));
  // Half of 96 is 48, so an offset of 47 is still inside the tile and 49 is outside.
  EXPECT_THAT(Tap(onTile + Vec2(49.0f, 0.0f)), IsEmpty());
}

}  // namespace
}  // namespace engine
