#pragma once

#include <string>

#include "app/game/LaunchOptions.h"
#include "platform/sdl/SpriteSource.h"

namespace engine {
class World;
}

namespace tritile {

// What the window and the screenshot share: setting up a world for a run
// the way the options ask, and the pictures of the tile themes.
class GameWorld {
 public:
  // The ad service's frame system, the run options, the language override
  // and the game's scenes; then the home scene loads (it writes the
  // first-start values), and with --level the level scene after it. Steps the world one frame per load.
  // An unknown --scene comes back as an error and leaves the home scene.
  static std::string Prepare(engine::World& world, const LaunchOptions& options, float frameSeconds);
  // Sprite keys "pic/<theme>/<name>" and their glyphs, from themes.txt.
  static platform::SpriteSource::TilePictures TilePictures();
};

}  // namespace tritile
