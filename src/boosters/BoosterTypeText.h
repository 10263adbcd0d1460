#pragma once

#include <string>

#include "foundation/BoosterType.h"

namespace tritile {

// The text analytics records carry for a booster: "undo", "hint", "shuffle".
std::string BoosterTypeText(BoosterType type);

}  // namespace tritile
