/*
 * Checks how a canvas of 1080 by 1920 units, with its origin in the middle, is fitted into
 * drawables of other shapes. One parameterised test maps the canvas corners to pixels, compares
 * the bars and maps points back again; a separate test pins down the scale and the direction of y.
 */
#include "platform/draw/Letterbox.h"

#include <gtest/gtest.h>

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
    // Equal bars on both sides: at 1920 by 1080 the scale is 0.5625, the canvas 607.5 pixels wide
    // and each bar 656.25.
    EXPECT_NEAR(topLeft.x, w - bottomRight.x, 1e-3);
  } else {
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(bottomRight.x, w, 1e-3);
    EXPECT_NEAR(topLeft.y, h - bottomRight.y, 1e-3);
  }
  // The canvas keeps its shape.
  EXPECT_NEAR((bottomRight.x - topLeft.x) * 1920, (bottomRight.y - topLeft.y) * 1080, 0.5);
  for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{-500, 900}, engine::Vec2{123.5f, -777}}) {
    engine::Vec2 back = box.PixelToCanvas(box.CanvasToPixel(p));
    EXPECT_NEAR(back.x, p.x, 1e-2);
    EXPECT_NEAR(back.y, p.y, 1e-2);
  }
  EXPECT_FALSE(box.OnCanvas({topLeft.x - 1, topLeft.y - 1}));
  EXPECT_TRUE(box.OnCanvas(box.CanvasToPixel({0, 0})));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         ::testing::Values(Drawable{1080, 1920, false}, Drawable{1920, 1080, true},
                                           Drawable{800, 1920, false}, Drawable{2160, 3000, true},
                                           Drawable{541, 960, true}));

TEST(LetterboxTest, CanvasYPointsUpAndPixelYDown) {
  Letterbox box(540, 960);
  EXPECT_NEAR(box.scale(), 0.5f, 1e-6);
  engine::Vec2 up = box.CanvasToPixel({0, 100});
  EXPECT_NEAR(up.x, 270, 1e-3);
  // The middle is at pixel 480, and 100 units up at scale 0.5 take 50 off it.
  EXPECT_NEAR(up.y, 480 - 50, 1e-3);
}

}  // namespace
}  // namespace tritile::platform
