#include "platform/sdl/PointerEvents.h"

#include <gtest/gtest.h>

namespace tritile::platform {
namespace {

PointerEvents::Geometry HighDpiWideWindow() {
  // A 1000 x 900 point window drawn at twice the pixels: bars on both sides.
  PointerEvents::Geometry g;
  g.windowWidth = 1000;
  g.windowHeight = 900;
  g.pixelWidth = 2000;
  g.pixelHeight = 1800;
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
  ASSERT_TRUE(nearTopRight);
  EXPECT_NEAR(nearTopRight->x, 540, 3);
  EXPECT_NEAR(nearTopRight->y, 960, 3);
}

TEST(PointerEventsTest, PressesOnTheBarsAndMadeUpMouseClicksAreDropped) {
  auto g = HighDpiWideWindow();
  EXPECT_FALSE(PointerEvents::PressPoint(MouseDown(10, 450), g));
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
  EXPECT_NEAR(p->y, -480, 0.5);
}

}  // namespace
}  // namespace tritile::platform
