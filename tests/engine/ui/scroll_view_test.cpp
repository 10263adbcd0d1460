#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/World.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

// A viewport 400 high at the origin with a column of five rows, 100 high and
// 200 apart, from y 0 up to y 800 inside the content.
class ScrollViewTest : public ::testing::Test {
 protected:
  World world{Services{}};
  GameObject& area = world.CreateObject("Area");
  GameObject& content = world.CreateObject("Content", &area);
  ScrollView& view = area.AddComponent<ScrollView>();

  void SetUp() override {
    area.SetSize({300, 400});
    for (int i = 0; i < 5; ++i) {
      GameObject& row = world.CreateObject("Row" + std::to_string(i), &content);
      row.SetSize({300, 100});
      row.SetLocalPosition({0, 200.0f * static_cast<float>(i)});
    }
    view.content = content;
    view.SetBounds(-800, 0);
  }

  std::string Shown() const {
    std::string shown;
    for (int i = 0; i < content.childCount(); ++i) {
      if (content.GetChild(i)->activeSelf()) shown += std::to_string(i);
    }
    return shown;
  }
};

TEST_F(ScrollViewTest, PositionStaysInsideTheBounds) {
  struct Case {
    float asked;
    float kept;
  };
  const Case cases[] = {{-300, -300},
                        {50, 0},
                        {-5000, -800},
                        {std::numeric_limits<float>::quiet_NaN(), 0},
                        {std::numeric_limits<float>::infinity(), 0}};
  for (const Case& c : cases) {
    view.SetVerticalPosition(c.asked);
    EXPECT_EQ(view.verticalPosition(), c.kept) << "asked " << c.asked;
    EXPECT_EQ(content.localPosition().y, c.kept);
  }
  view.SetVerticalPosition(-100);
  view.ScrollBy(-1000);
  EXPECT_EQ(view.verticalPosition(), -800);
  EXPECT_FALSE(view.CanScrollBy(-1));
  EXPECT_TRUE(view.CanScrollBy(1));
}

TEST_F(ScrollViewTest, ReversedBoundsAreOrderedAndTakeThePositionIn) {
  view.SetVerticalPosition(-700);
  view.SetBounds(0, -400);
  EXPECT_EQ(view.lowest(), -400);
  EXPECT_EQ(view.highest(), 0);
  EXPECT_EQ(view.verticalPosition(), -400);
}

// The viewport spans y -200..200. A row that overlaps it but sticks out by
// more than the overhang is hidden, and shown again once it fits.
TEST_F(ScrollViewTest, ShowsOnlyTheRowsThatFitTheViewport) {
  struct Case {
    float position;
    float overhang;
    const char* shown;
  };
  const Case cases[] = {
      {0, 0, "0"},       // row 1 at 150..250 sticks out by 50
      {0, 50, "01"},     // ... which the scene covers
      {-100, 0, "01"},   // rows 0 and 1 at -150..-50 and 50..150
      {-400, 0, "2"},    // rows 1 and 3 stick out by 50 at either end
      {-400, 50, "123"},
      {-800, 0, "4"},
      {-800, 60, "34"},
      {0, 0, "0"},       // back at the top, the rows hidden below come back
  };
  for (const Case& c : cases) {
    view.overhang = c.overhang;
    view.SetVerticalPosition(c.position);
    EXPECT_EQ(Shown(), c.shown) << "position " << c.position << " overhang " << c.overhang;
  }
}

TEST_F(ScrollViewTest, FollowsAViewportThatIsScaled) {
  // The area drawn at half size: the viewport spans -100..100, the rows are
  // 50 high and 100 apart, and the overhang shrinks with them.
  area.SetLocalScale(0.5f);
  view.overhang = 0;
  view.SetVerticalPosition(-200);
  EXPECT_EQ(Shown(), "1");
  view.overhang = 50;
  view.Refresh();
  EXPECT_EQ(Shown(), "012");
}

}  // namespace
}  // namespace engine
