#pragma once

#include <memory>
#include <string>

#include "engine/Prefab.h"
#include "engine/animation/AnimatorController.h"
#include "level/TileTags.h"

namespace tritile {

class QuestionSkin;
class TileBomb;
class TileClick;

// Builds the tile templates of main levels. Every tile has the same shape:
//
//   Tile            TileClick (wired to the parts below), Animator (off
//                   until tapped), BoxTrigger2D; TileBomb once it has a
//                   bomb, QuestionSkin once it wears the question face
//   └ Face          the face image
//     ├ Picture     what the tile shows; the tile's tag names it
//     ├ Coin        coin marker, only on a tile given a coin
//     ├ Bomb        only on a tile given a bomb, hidden until shown:
//     │   Body, Bar (└ Fill), Fuse, CountDownPanel (└ Number)
//     ├ GoldBrick   the gold-brick marker, only on a gold-brick tile
//     └ GoldBrickParticles  likewise
//
// Most tiles of a level carry none of these, so a tile is built with
// its face and picture only and a marker part is made the first time the
// level gives it one, always here; a marker goes to the same place among the
// face's children and tinted like the face, so it looks as it would have
// had it been there from the start.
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

  // The tile's coin marker, made (hidden) if it has none yet; nullptr on a
  // tile without a face.
  static engine::GameObject* EnsureCoinPart(TileClick& tile);
  // The tile's bomb and its parts, made (marker hidden, no bomb armed) if it
  // has none yet; nullptr on a tile without a face.
  static TileBomb* EnsureBombPart(TileClick& tile);
  // The tile's question face (not yet worn), made if it has none yet;
  // nullptr on a tile without a face or picture.
  static QuestionSkin* EnsureQuestionSkin(TileClick& tile);

  // The one controller every tile shares: flags "IsFlying",
  // "QuestionTileFlip", "IsCrushing" and "IsElectricCrushing".
  static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace tritile
