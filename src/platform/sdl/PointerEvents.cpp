/*
 * Sorts SDL mouse, touch and wheel events into presses, held moves, releases and wheel turns, with
 * positions in canvas units. Deliver tries one test after another and makes at most one call on
 * the pointer. Positions go through drawable pixels first, because the letterbox is measured in
 * those: mouse points are scaled up by the window's ratio, finger fractions by the pixel size.
 */
#include "platform/sdl/PointerEvents.h"

#include <algorithm>

namespace tritile::platform {
namespace {

// Touches come as fractions of the window.
engine::Vec2 FingerPixel(const SDL_Event& event, const PointerEvents::Geometry& g) {
  // On a drawable 1080 pixels wide, a touch at x = 0.5 lands on pixel 540.
  return {event.tfinger.x * static_cast<float>(g.pixelWidth), event.tfinger.y * static_cast<float>(g.pixelHeight)};
}

}  // namespace

engine::Vec2 PointerEvents::WindowPointToCanvas(engine::Vec2 windowPoint, const Geometry& g) {
  // Pixels per window point: a window 540 points wide with 1080 pixels gives 2, so point 100
  // becomes pixel 200. The floor of 1 avoids dividing by zero when the window has no size.
  float sx = static_cast<float>(g.pixelWidth) / static_cast<float>(std::max(g.windowWidth, 1));
  float sy = static_cast<float>(g.pixelHeight) / static_cast<float>(std::max(g.windowHeight, 1));
  return g.letterbox.PixelToCanvas({windowPoint.x * sx, windowPoint.y * sy});
}

void PointerEvents::Deliver(const SDL_Event& event, const Geometry& geometry, engine::PointerInput& pointer) {
  if (auto point = PressPoint(event, geometry)) {
    pointer.PointerDown(*point);
  } else if (auto moved = MovePoint(event, geometry)) {
    pointer.PointerMove(*moved);
  } else if (IsRelease(event)) {
    pointer.PointerUp();
  } else if (auto notches = WheelNotches(event)) {
    int x = 0;
    int y = 0;
    // The position is read from SDL's current mouse state, not from the wheel event.
    SDL_GetMouseState(&x, &y);
    pointer.Wheel(WindowPointToCanvas({static_cast<float>(x), static_cast<float>(y)}, geometry), *notches);
  }
}

std::optional<engine::Vec2> PointerEvents::MovePoint(const SDL_Event& event, const Geometry& g) {
  if (event.type == SDL_MOUSEMOTION) {
    // Plain hovering is not a move: the left button must be held. Mouse events made from touches
    // are dropped, because SDL_FINGERMOTION below reports the same movement.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
    return WindowPointToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, g);
  }
  if (event.type == SDL_FINGERMOTION) return g.letterbox.PixelToCanvas(FingerPixel(event, g));
  return std::nullopt;
}

// There is no canvas test here, so letting go over the bars still ends a press that began on the
// canvas.
bool PointerEvents::IsRelease(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONUP) {
    return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
  }
  return event.type == SDL_FINGERUP;
}

std::optional<float> PointerEvents::WheelNotches(const SDL_Event& event) {
  if (event.type != SDL_MOUSEWHEEL || event.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
#if SDL_VERSION_ATLEAST(2, 0, 18)
  float notches = event.wheel.preciseY;
#else
  float notches = static_cast<float>(event.wheel.y);
#endif
  // A flipped device reports the opposite sign, so -1 becomes 1 here.
  if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  // A purely sideways turn has no vertical part and counts as no wheel event.
  if (notches == 0.0f) return std::nullopt;
  return notches;
}

std::optional<engine::Vec2> PointerEvents::PressPoint(const SDL_Event& event, const Geometry& g) {
  engine::Vec2 pixel;
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
      return std::nullopt;
    }
    float sx = static_cast<float>(g.pixelWidth) / static_cast<float>(std::max(g.windowWidth, 1));
    float sy = static_cast<float>(g.pixelHeight) / static_cast<float>(std::max(g.windowHeight, 1));
    pixel = {static_cast<float>(event.button.x) * sx, static_cast<float>(event.button.y) * sy};
  } else if (event.type == SDL_FINGERDOWN) {
    pixel = FingerPixel(event, g);
  } else {
    return std::nullopt;
  }
  // The test is made in pixels, before converting, and only for presses; MovePoint leaves it out
  // so that a drag can continue over the bars.
  if (!g.letterbox.OnCanvas(pixel)) return std::nullopt;
  return g.letterbox.PixelToCanvas(pixel);
}

}  // namespace tritile::platform
