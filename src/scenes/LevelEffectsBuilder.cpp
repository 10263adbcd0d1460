#include "scenes/LevelEffectsBuilder.h"

#include <string>

#include "engine/World.h"
#include "home/CatPhotoLevels.h"
#include "scenes/BoardBuilder.h"

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kCatFrameSize{1000, 1200};
constexpr Vec2 kCatRunSize{600, 400};
constexpr Vec2 kFullScreen{engine::World::kCanvasWidth, engine::World::kCanvasHeight};

}  // namespace

LevelEffects BuildLevelEffects(SceneKit& kit, engine::GameObject& canvas) {
  LevelEffects made;
  engine::GameObject& catFrames = kit.Object("CatFrames", canvas, Board::kAt);
  for (std::size_t i = 0; i < CatPhotoLevels::catFrameLevels.size(); ++i) {
    engine::Image& frame = kit.Image("CatFrame" + std::to_string(i + 1), catFrames,
                                     "cat/frame" + std::to_string(i + 1), {0, 0}, kCatFrameSize);
    frame.gameObject().SetActive(false);
    made.catFrames.emplace_back(frame.gameObject());
    engine::Image& cover = kit.Image("Cover", frame.gameObject(), "cat/cover", {0, 0}, kCatFrameSize);
    made.catFrameCovers.emplace_back(cover.gameObject());
  }
  // The frames lie beneath the tiles: the photo shows through where the
  // tiles have gone, and never hides a tile.
  if (const engine::GameObject* board = canvas.FindChild("Board")) catFrames.SetSiblingIndex(board->GetSiblingIndex());
  engine::Image& catRun = kit.Image("CatRun", canvas, "cat/run", {0, 0}, kCatRunSize);
  catRun.gameObject().SetActive(false);
  made.catRun = catRun.gameObject();
  // Full screen and catching presses: from the blast until the lose panel
  // opens, the board takes no more taps.
  engine::Image& explosion = kit.Image("BombExplode", canvas, "fx/explosion", {0, 0}, kFullScreen, true);
  explosion.gameObject().SetActive(false);
  made.bombExplode = explosion.gameObject();
  made.lightnings = kit.Object("Lightnings", canvas);
  return made;
}

}  // namespace tritile
