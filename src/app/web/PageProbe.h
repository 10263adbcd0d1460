#pragma once

#include <optional>
#include <string>

namespace engine {
class World;
}

namespace tritile {

// What the browser tests look for on the page, as the player would see it:
// the scene shown; where the home scene's start button, the level's tiles
// that a tap would take now and the debug panel's buttons are (each at its
// pixel of the 1080 x 1920 canvas, so a test taps them with a real
// pointer); the tiles in the bar and those left, whether the level is won;
// the saved highest level and coins; and what the plate at the top says of
// the save, if anything. A JSON object.
class PageProbe {
 public:
  static std::string Describe(engine::World& world, const std::optional<std::string>& saveNotice);
};

}  // namespace tritile
