/*
 * Checks the path of a press from window to canvas. Letterbox fits a 1080 x 1920 canvas, with its
 * origin in the centre, into a drawable of another shape, and PointerEvents uses that mapping to
 * turn SDL events into canvas points. Window points, drawable pixels and canvas units are three
 * different scales here, and the tests use sizes at which mixing them up gives wrong numbers.
 */
#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include "platform/sdl/PointerEvents.h"

namespace tritile::platform {
namespace {

struct Drawable {
  int width;
  int height;
  bool sideBars;  // wider than the canvas: bars left and right
};

class LetterboxTest : public ::testing::TestWithParam<Drawable> {};

TEST_P(LetterboxTest, CanvasFillsTheDrawableOneWayAndIsCentredTheOther) {
  auto [w, h, sideBars] = GetParam();
  Letterbox box(w, h);
  engine::Vec2 topLeft = box.CanvasToPixel({-540, 960});
  engine::Vec2 bottomRight = box.CanvasToPixel({540, -960});
  if (sideBars) {
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    EXPECT_NEAR(bottomRight.y, h, 1e-3);
    EXPECT_NEAR(topLeft.x, w - bottomRight.x, 1e-3);
  } else {
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomRight.x, w, 1e-3);
    EXPECT_NEAR(topLeft.y, h - bottomRight.y, 1e-3);
  }
  // The canvas keeps its shape.
  EXPECT_NEAR((bottomRight.x - topLeft.x) * 1920, (bottomRight.y - topLeft.y) * 1080, 0.5);
  // Mapping there and back must return the same point, which ties the two directions to one scale
  // and offset.
  for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{-500, 900}, engine::Vec2{123.5f, -777}}) {
    engine::Vec2 back = box.PixelToCanvas(box.CanvasToPixel(p));
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
  EXPECT_FALSE(box.OnCanvas({topLeft.x - 1, topLeft.y - 1}));
  EXPECT_TRUE(box.OnCanvas(box.CanvasToPixel({0, 0})));
}

// The smaller of the two ratios sets the scale: 2160 x 3000 gives min(2, 1.5625), so the canvas is
// 1687.5 pixels wide with bars of 236.25. At 541 x 960 each bar is just half a pixel.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         ::testing::Values(Drawable{1080, 1920, false}, Drawable{1920, 1080, true},
                                           Drawable{800, 1920, false}, Drawable{2160, 3000, true},
                                           Drawable{541, 960, true}));

TEST(LetterboxTest, CanvasYPointsUpAndPixelYDown) {
  Letterbox box(540, 960);
  EXPECT_NEAR(box.scale(), 0.5f, 1e-6);
  engine::Vec2 up = box.CanvasToPixel({0, 100});
  EXPECT_NEAR(up.x, 270, 1e-3);
  EXPECT_NEAR(up.y, 480 - 50, 1e-3);
}

PointerEvents::Geometry HighDpiWideWindow() {
  // A 1000 x 900 point window drawn at twice the pixels: bars on both sides.
  PointerEvents::Geometry g;
  g.windowWidth = 1000;
  g.windowHeight = 900;
  g.pixelWidth = 2000;
  g.pixelHeight = 1800;
  // The letterbox is built from pixels, not window points. Its scale is 1800 / 1920 = 0.9375,
  // which leaves bars of 493.75 pixels, or about 247 points, on each side.
  g.letterbox = Letterbox(2000, 1800);
  return g;
}

SDL_Event MouseDown(int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  e.button.button = button;
  return e;
}

TEST(PointerEventsTest, MouseInWindowPointsLandOnTheCanvasPointUnderIt) {
  auto g = HighDpiWideWindow();
  auto centre = PointerEvents::PressPoint(MouseDown(500, 450), g);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 0, 0.5);
  EXPECT_NEAR(centre->y, 0, 0.5);
  // The canvas is 900 points tall: its top edge is y 0, its right edge at
  // 500 + 900 * 9/32 points.
  auto nearTopRight = PointerEvents::PressPoint(MouseDown(500 + 253, 1), g);
  // One window point is 2 / 0.9375, about 2.13 canvas units, so a press one point below the top
  // edge lands near 957.9; hence the tolerance of 3.
  ASSERT_TRUE(nearTopRight);
  EXPECT_NEAR(nearTopRight->x, 540, 3);
  EXPECT_NEAR(nearTopRight->y, 960, 3);
}

TEST(PointerEventsTest, PressesOnTheBarsAndMadeUpMouseClicksAreDropped) {
  auto g = HighDpiWideWindow();
  EXPECT_FALSE(PointerEvents::PressPoint(MouseDown(10, 450), g));
  // SDL can make up a mouse click from a touch. The finger's own event already counts, so taking
  // both would press twice.
  EXPECT_FALSE(PointerEvents::PressPoint(MouseDown(500, 450, SDL_TOUCH_MOUSEID), g));
  EXPECT_FALSE(PointerEvents::PressPoint(MouseDown(500, 450, 0, SDL_BUTTON_RIGHT), g));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_FALSE(PointerEvents::PressPoint(motion, g));
}

TEST(PointerEventsTest, FingersComeAsFractionsOfTheWindow) {
  auto g = HighDpiWideWindow();
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.75f;
  auto p = PointerEvents::PressPoint(e, g);
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 0, 0.5);
  // 0.75 of 1800 is pixel 1350, which is 450 below the centre; divided by 0.9375 that is 480
  // units, negative because canvas y points up.
  EXPECT_NEAR(p->y, -480, 0.5);
}

}  // namespace
}  // namespace tritile::platform
