#pragma once

namespace tritile {

// The three boosters of a main level. The member names double as the texts
// saved for a prepared treasure-box reward ("undo", "hint", "shuffle").
enum class BoosterType { undo, hint, shuffle };

}  // namespace tritile
