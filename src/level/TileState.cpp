/*
 * Turns a TileState into its fixed text; a value outside the four cases gives "unknown".
 */
#include "level/TileState.h"

namespace tritile {

const char* TileStateName(TileState s) {
  switch (s) {
    case TileState::origin: return "origin";
    case TileState::clicked: return "clicked";
    case TileState::lerping: return "lerping";
    case TileState::inSlot: return "inSlot";
  }
  return "unknown";
}

}  // namespace tritile
