#pragma once

namespace engine {
class World;
}

namespace tritile {

// Creates the objects that live for the whole run, each the one instance of
// its kind: the level table, the unlock database, the analytics bridge, the
// ad gateway, the music player and the canvas that draws our demo ads. They wake at once, so every scene finds
// them from its first Awake on; they start in the first frame, ahead of the first scene's
// components, before the home controller has written the first-start
// values. That is safe because what they read in Start (the session count,
// the music switch) they read with the first-start value as the default.
void CreateSharedInstances(engine::World& world);

}  // namespace tritile
