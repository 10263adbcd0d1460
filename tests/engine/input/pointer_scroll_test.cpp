#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/World.h"
#include "engine/input/PointerDrag.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Modal.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A page as the milestone list builds it: a background that catches presses,
// a list viewport (y -400..400) whose content holds cards with buttons, and
// a header drawn over the viewport's top.
class PointerScrollTest : public ::testing::Test {
 protected:
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();
  GameObject& page = Widget("Page", canvas, {}, {World::kCanvasWidth, World::kCanvasHeight});
  GameObject& area = world.CreateObject("Area", &page);
  GameObject& content = world.CreateObject("Content", &area);
  ScrollView& view = area.AddComponent<ScrollView>();
  PointerInput& input = world.System<PointerInput>(FramePhase::Input);

  void SetUp() override {
    area.SetSize({1000, 800});
    for (int i = 0; i < 4; ++i) {
      GameObject& card = Widget("Card" + std::to_string(i), content, {-200, 300.0f * static_cast<float>(i)}, {500, 200});
      card.AddComponent<Button>();
    }
    Widget("Header", page, {0, 350}, {1080, 100});
    view.content = content;
    view.SetBounds(-900, 0);
  }

  GameObject& Widget(const std::string& name, GameObject& parent, Vec2 at, Vec2 size) {
    GameObject& o = world.CreateObject(name, &parent);
    o.SetLocalPosition(at);
    o.SetSize(size);
    o.AddComponent<Image>("ui/panel");
    return o;
  }
};

TEST_F(PointerScrollTest, ADragMovesTheListUnderItUnlessSomethingAboveTheListHoldsThePoint) {
  struct Case {
    const char* where;
    Vec2 at;
    bool moves;
  };
  const Case cases[] = {
      {"on a card's button", {-200, 0}, true},
      {"on the list's empty space, the page behind", {300, -100}, true},
      {"on the header drawn over the list", {0, 350}, false},
      {"below the viewport", {0, -600}, false},
  };
  for (const Case& c : cases) {
    view.SetVerticalPosition(0);
    EXPECT_EQ(input.ScrollNow(world, c.at, -250) != nullptr, c.moves) << c.where;
    // Canvas units are the list's own units here: a drag of 250 moves it 250.
    EXPECT_EQ(view.verticalPosition(), c.moves ? -250.0f : 0.0f) << c.where;
  }

  // A popup over the page keeps the list still, wherever the drag starts.
  GameObject& popup = Widget("Popup", canvas, {}, {World::kCanvasWidth, World::kCanvasHeight});
  popup.AddComponent<Modal>();
  EXPECT_EQ(PointerInput::ScrollTarget(world, {-200, 0}), nullptr);
  EXPECT_EQ(PointerInput::ScrollTarget(world, {300, -100}), nullptr);
  popup.SetActive(false);
  EXPECT_EQ(PointerInput::ScrollTarget(world, {-200, 0}), &view);

  // A hidden page's list does not move.
  page.SetActive(false);
  EXPECT_EQ(PointerInput::ScrollTarget(world, {-200, 0}), nullptr);
}

TEST_F(PointerScrollTest, QueuedScrollsArriveInTheNextFrameAndStopAtTheListsEnds) {
  input.Scroll({-200, 0}, -600);
  input.Scroll({-200, 0}, -600);
  EXPECT_EQ(view.verticalPosition(), 0.0f);
  world.Step(0.016f);
  EXPECT_EQ(view.verticalPosition(), -900.0f);
  // A number that is no number moves nothing; the position stays whole.
  EXPECT_EQ(input.ScrollNow(world, {-200, 0}, std::numeric_limits<float>::quiet_NaN()), nullptr);
  EXPECT_EQ(view.verticalPosition(), -900.0f);
}

TEST(PointerDragTest, ATapThatWandersLittleStaysATapAndADragFollowsThePointer) {
  PointerDrag drag;
  EXPECT_EQ(drag.Move({0, 50}), std::nullopt) << "no pointer held";

  drag.Down({100, 100});
  EXPECT_EQ(drag.Move({110, 115}), std::nullopt) << "inside the slop";
  EXPECT_FALSE(drag.dragging());

  // Past the slop the whole travel since the press counts, so the list
  // stays under the finger; then each move adds its own travel.
  std::optional<PointerDrag::Step> first = drag.Move({100, 140});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->dy, 40.0f);
  EXPECT_EQ(first->at.y, 100.0f) << "aimed at where the drag started";
  std::optional<PointerDrag::Step> back = drag.Move({100, 130});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->dy, -10.0f);
  EXPECT_EQ(drag.Move({140, 130}), std::nullopt) << "sideways moves scroll nothing";

  drag.Up();
  EXPECT_EQ(drag.Move({100, 300}), std::nullopt);
  drag.Down({0, 0});
  EXPECT_EQ(drag.Move({0, 10}), std::nullopt) << "a new press starts inside the slop again";
}

}  // namespace
}  // namespace engine
