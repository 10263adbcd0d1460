#pragma once

#include <optional>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/input/PointerInput.h"
#include "platform/draw/Letterbox.h"

namespace tritile::platform {

// Turns SDL's mouse and touch events into canvas presses. Mouse positions
// come in window points, which on a high-DPI screen are fewer than the
// drawable's pixels; touches come as fractions of the window.
class PointerEvents {
 public:
  struct Geometry {
    int windowWidth = 1080;   // points
    int windowHeight = 1920;
    Letterbox letterbox;      // built on the drawable's pixels
    int pixelWidth = 1080;
    int pixelHeight = 1920;
  };

  // The canvas point a press lands on. Nothing for other events, for
  // presses on the bars beside the canvas, and for the mouse events SDL
  // makes up from touches (the touch itself already counted).
  static std::optional<engine::Vec2> PressPoint(const SDL_Event& event, const Geometry& geometry);
  // Where a held pointer (the left button, a finger) moved to; the point may
  // lie off the canvas, since a drag goes on beside it.
  static std::optional<engine::Vec2> MovePoint(const SDL_Event& event, const Geometry& geometry);
  // The left button or a finger let go.
  static bool IsRelease(const SDL_Event& event);
  // A wheel's turn in notches, away from the player positive (as SDL has it
  // with the device's own direction undone).
  static std::optional<float> WheelNotches(const SDL_Event& event);
  // Hands the event to the world's pointer: a press, a held move, a
  // release or a wheel's turn (under the mouse); other events do nothing.
  static void Deliver(const SDL_Event& event, const Geometry& geometry, engine::PointerInput& pointer);
  // A window point (mouse coordinates) on the canvas.
  static engine::Vec2 WindowPointToCanvas(engine::Vec2 windowPoint, const Geometry& geometry);
};

}  // namespace tritile::platform
