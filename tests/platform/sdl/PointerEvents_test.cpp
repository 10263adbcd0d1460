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

// What makes a drag and a wheel's turn: moves only with the left button or a
// finger held, releases of those alone, and wheels with the device's own
// direction undone.
TEST(PointerEventsTest, HeldMovesReleasesAndWheelTurnsAreTold) {
  auto g = HighDpiWideWindow();
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 500;
  motion.motion.y = 450;
  EXPECT_FALSE(PointerEvents::MovePoint(motion, g)) << "no button held";
  motion.motion.state = SDL_BUTTON_LMASK;
  auto held = PointerEvents::MovePoint(motion, g);
  ASSERT_TRUE(held);
  EXPECT_NEAR(held->y, 0, 0.5);
  motion.motion.x = 10;  // over the bar beside the canvas: the drag goes on
  EXPECT_TRUE(PointerEvents::MovePoint(motion, g));
  motion.motion.which = SDL_TOUCH_MOUSEID;
  EXPECT_FALSE(PointerEvents::MovePoint(motion, g)) << "the finger's own event counts";

  SDL_Event up = MouseDown(500, 450);
  up.type = SDL_MOUSEBUTTONUP;
  EXPECT_TRUE(PointerEvents::IsRelease(up));
  up.button.button = SDL_BUTTON_RIGHT;
  EXPECT_FALSE(PointerEvents::IsRelease(up));
  SDL_Event fingerUp{};
  fingerUp.type = SDL_FINGERUP;
  EXPECT_TRUE(PointerEvents::IsRelease(fingerUp));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  wheel.wheel.preciseY = 2.0f;
  EXPECT_EQ(PointerEvents::WheelNotches(wheel), 2.0f);
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(PointerEvents::WheelNotches(wheel), -2.0f);
  wheel.wheel.y = 0;
  wheel.wheel.preciseY = 0.0f;
  EXPECT_FALSE(PointerEvents::WheelNotches(wheel)) << "a sideways turn";
  EXPECT_FALSE(PointerEvents::WheelNotches(MouseDown(0, 0)));
}

}  // namespace
}  // namespace tritile::platform
