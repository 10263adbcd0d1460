#pragma once

#include <SDL.h>

#include "engine/input/PointerDrag.h"
#include "platform/sdl/PointerEvents.h"

namespace engine {
class PointerInput;
}

namespace tritile::platform {

// The window's pointer: a press goes to the scene at once, as it lands; a
// held pointer that then travels scrolls the list under where it was
// pressed, and so does the wheel under the mouse.
class PointerGestures {
 public:
  // Canvas units a wheel's notch scrolls by: a third of a list card.
  static constexpr float kUnitsPerNotch = 120.0f;

  void Handle(const SDL_Event& event, const PointerEvents::Geometry& geometry, engine::PointerInput& pointer);

 private:
  engine::PointerDrag drag_;
};

}  // namespace tritile::platform
