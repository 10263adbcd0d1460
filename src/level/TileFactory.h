#pragma once

#include <memory>
#include <string>

#include "engine/Prefab.h"
#include "engine/animation/AnimatorController.h"
#include "level/TileTags.h"

namespace tritile {

// Builds the tile templates of main levels. Every tile has the same shape:
//
//   Tile            TileClick, TileBomb, QuestionSkin (wired to the parts
//                   below), Animator (off until tapped), BoxTrigger2D
//   └ Face          the face image
//     ├ Picture     what the tile shows; the tile's tag names it
//     ├ Coin        coin marker (hidden unless a coin tile)
//     ├ Bomb        hidden unless the tile carries a bomb:
//     │   Body, Bar (└ Fill), Fuse, CountDownPanel (└ Number)
//     ├ GoldBrick   the gold-brick marker
//     └ GoldBrickParticles
class TileFactory {
 public:
  static constexpr float kTileSize = 128.0f;
  // A tile covers the corners of the offset tiles below it (offset by 64 and
  // 61) and never touches its neighbours on its own layer (pitch 128).
  static constexpr float kTriggerSize = 120.0f;

  // A tile of one picture.
  static engine::Prefab Tile(std::string tag, std::string pictureSprite);
  static engine::Prefab FanBombTile();
  static engine::Prefab LightningTile();
  // A gold-brick tile: its marker is active and tagged.
  static engine::Prefab GoldBrickTile(std::string tag, std::string pictureSprite);

  // The one controller every tile shares: flags "IsFlying",
  // "QuestionTileFlip", "IsCrushing" and "IsElectricCrushing".
  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace tritile
