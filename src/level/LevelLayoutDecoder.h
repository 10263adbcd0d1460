#pragma once

#include <string_view>

#include "level/DecodedLevel.h"

namespace tritile {

// Turns one layout text ("1136,1146,...") into its per-layer lists. Codes
// are L*1000 + K*100 + X*10 + Y; the text is trusted to come from our own
// table, but a broken entry must stop its level's build with a message
// that names the level and the code, never index past the 18 layers.
class LevelLayoutDecoder {
 public:
  // Throws LevelDataError; an empty layout gives "Level <n> has no layout",
  // a count that is not a multiple of 3 gives exactly
  // "Total tile count: <n> can't be divided by 3!".
  static DecodedLevel Decode(int level, std::string_view layout);
};

}  // namespace tritile
