#pragma once

namespace tritile {

// Where a main-level tile is in its life.
enum class TileState {
  origin = 0,   // lying on the board
  clicked = 1,  // tapped, about to fly
  lerping = 2,  // moving
  inSlot = 3,   // arrived in the slot bar
};

// Why a tile is moving.
enum class MoveType { toSlot = 0, undo = 1, shuffle = 2 };

const char* TileStateName(TileState s);

}  // namespace tritile
