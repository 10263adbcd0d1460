#pragma once

namespace engine {
class World;
}

namespace tritile {

// The player's two sound switches of the settings popup, as saved: "on" or
// "off", a missing value reading "on" (the first-start set-up writes both).
// Effects are silenced only by "off"; music plays only on "on".
class AudioSettings {
 public:
  static bool SfxOn(const engine::World& world);
  static bool MusicOn(const engine::World& world);
};

}  // namespace tritile
