#pragma once

namespace tritile {

// The object tags the game compares. A tile's tag names its picture; these
// are the ones whose tiles behave differently from a plain picture.
inline constexpr const char* kFanBombTileTag = "GameFanBombTile";
inline constexpr const char* kLightningTileTag = "GameLightningTile";
// The gold-brick marker on a tile's face.
inline constexpr const char* kGoldBrickMarkerTag = "TileGrandChildGoldBrick";

}  // namespace tritile
