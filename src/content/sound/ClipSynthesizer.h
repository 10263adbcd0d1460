#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/sound/PcmBuffer.h"

namespace tritile::content {

// Every effect and music clip of the game, rendered by our own code and
// addressed by the resource path the game plays it by ("Sfx/undo",
// "Music/garden"). Rendering is deterministic: the same path gives the
// same samples on every run and machine. Effects are mono, the rain and
// the music stereo, all 16-bit at 44,100 Hz.
class ClipSynthesizer {
 public:
  // Empty for a path we have no recipe for.
  static std::optional<PcmBuffer> Synthesize(std::string_view clipPath);
  static std::vector<std::string_view> ClipPaths();
  // The clips meant to repeat (the rain and the music).
  static bool IsLoop(std::string_view clipPath);
};

}  // namespace tritile::content
