#pragma once

#include <string>

#include "foundation/BoosterType.h"

namespace tritile {

// The text analytics records carry for a booster: "undo", "hint", "shuffle".
std::string BoosterTypeText(BoosterType type);
// The saved stock of a booster: "UndoCount", "HintCount", "ShuffleCount".
std::string BoosterCountKey(BoosterType type);

}  // namespace tritile
