/*
 * Checks how an image's fill settings turn into what is drawn: a clamped amount, a partial
 * rectangle for straight fills and a start angle with a sweep for radial ones.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/World.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

TEST(ImageTest, FillAmountIsClampedToZeroOne) {
  struct Case {
    float in;
    float out;
  };
  // NaN compares false with everything, so a clamp built on plain comparisons could let it
  // through; it has to end up as 0.
  const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.7f, 1.0f},
                        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        {std::numeric_limits<float>::infinity(), 1.0f}};
  Image image;
  for (const Case& c : cases) {
    image.SetFillAmount(c.in);
    EXPECT_EQ(image.fillAmount(), c.out) << "in " << c.in;
  }
}

TEST(ImageTest, FilledRectGrowsFromTheOriginEdge) {
  struct Case {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float amount;
    Rect expected;
  };
  // Rectangles are given as centre and size, with y upwards. A quarter of 200 is 50 wide; from the
  // left edge at -100 its centre is -75, from the right edge it is 75. An empty vertical fill
  // keeps its width and sits on the bottom edge at -50.
  const Case cases[] = {
      {"HorizontalFromLeft", FillMethod::Horizontal, FillOrigin::Left, 0.25f, {{-75, 0}, {50, 100}}},
      {"HorizontalFromRight", FillMethod::Horizontal, FillOrigin::Right, 0.25f, {{75, 0}, {50, 100}}},
      {"VerticalFromBottom", FillMethod::Vertical, FillOrigin::Bottom, 0.5f, {{0, -25}, {200, 50}}},
      {"VerticalFromTop", FillMethod::Vertical, FillOrigin::Top, 0.5f, {{0, 25}, {200, 50}}},
      {"VerticalEmpty", FillMethod::Vertical, FillOrigin::Bottom, 0.0f, {{0, -50}, {200, 0}}},
      {"NoFillIsWhole", FillMethod::None, FillOrigin::Left, 0.3f, {{0, 0}, {200, 100}}},
      {"RadialIsWhole", FillMethod::Radial360, FillOrigin::Top, 0.3f, {{0, 0}, {200, 100}}},
  };
  World world{Services{}};
  GameObject& bar = world.CreateObject("Bar");
  bar.SetSize({200, 100});
  Image& image = bar.AddComponent<Image>("ui/bar");
  for (const Case& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    Rect r = image.FilledRect();
    EXPECT_EQ(r.center, c.expected.center) << c.name;
    EXPECT_EQ(r.size, c.expected.size) << c.name;
  }
}

TEST(ImageTest, RadialSweepStartsAtTheOriginEdgeInTheChosenDirection) {
  Image image;
  image.SetFillMethod(FillMethod::Radial360);
  image.SetFillOrigin(FillOrigin::Bottom);
  image.SetFillAmount(0.25f);
  RadialSweep clockwise = image.FilledSweep();
  // Angles count counter-clockwise from the right, so the bottom is 270. A quarter turn is 90
  // degrees, negative because a new image fills clockwise.
  EXPECT_FLOAT_EQ(clockwise.startDegrees, 270.0f);
  EXPECT_FLOAT_EQ(clockwise.sweepDegrees, -90.0f);

  image.SetFillOrigin(FillOrigin::Right);
  image.SetFillClockwise(false);
  image.SetFillAmount(0.5f);
  RadialSweep counter = image.FilledSweep();
  EXPECT_FLOAT_EQ(counter.startDegrees, 0.0f);
  EXPECT_FLOAT_EQ(counter.sweepDegrees, 180.0f);
}

}  // namespace
}  // namespace engine
