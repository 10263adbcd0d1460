/*
 * Feeds SDL events to the pointer as presses and scrolls. A press reaches the pointer at once and
 * also starts the drag; later moves go through the drag, which decides whether there is a step to
 * scroll by. A release only ends the drag, and the pointer is not told.
 */
#include "platform/sdl/PointerGestures.h"

#include "engine/input/PointerInput.h"

namespace tritile::platform {

void PointerGestures::Handle(const SDL_Event& event, const PointerEvents::Geometry& geometry,
                             engine::PointerInput& pointer) {
  if (auto point = PointerEvents::PressPoint(event, geometry)) {
    pointer.Press(*point);
    drag_.Down(*point);
  } else if (auto moved = PointerEvents::MovePoint(event, geometry)) {
    if (auto step = drag_.Move(*moved)) pointer.Scroll(step->at, step->dy);
  } else if (PointerEvents::IsRelease(event)) {
    drag_.Up();
  } else if (auto notches = PointerEvents::WheelNotches(event)) {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    // A turn away from the player shows what lies above, as a drag down does.
    const engine::Vec2 at =
        PointerEvents::WindowPointToCanvas({static_cast<float>(x), static_cast<float>(y)}, geometry);
    // The sign is turned round: one notch away from the player (1) scrolls by -120, half a notch
    // towards them by 60.
    pointer.Scroll(at, -*notches * kUnitsPerNotch);
  }
}

}  // namespace tritile::platform
