/*
 * Works out from layers and trigger areas which tiles lie covered, and describes each tile on the
 * board whose cover count, pick flag or face colour says otherwise. Once a frame, Run looks up the
 * level's components, passes over frames in which the level loads or tiles are still changing, and
 * hands the rest to CoveringFaults. The texts it gets back are stored with level and frame until
 * the list is full.
 */
#include "support/CoveringAudit.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/physics/TriggerSystem.h"
#include "engine/ui/Image.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"

namespace tritile::testing {

namespace {

// The area as the trigger pass pairs it: shrunk by its tolerance, so that
// tiles laid edge to edge do not touch.
struct Box {
  float minX, maxX, minY, maxY;
};

// Shrinks about the centre, so with a tolerance of 0.01 a side of 100 would count as 99. The
// absolute values keep min below max should a size come out negative.
Box PairingBox(const engine::BoxTrigger2D& area) {
  const engine::Rect box = area.WorldBox();
  const float keep = 1.0f - engine::TriggerSystem::kTouchTolerance;
  const float halfX = std::fabs(box.size.x) * 0.5f * keep;
  const float halfY = std::fabs(box.size.y) * 0.5f * keep;
  return {box.center.x - halfX, box.center.x + halfX, box.center.y - halfY, box.center.y + halfY};
}

// The comparisons are strict, so boxes that share only an edge do not overlap.
bool Overlap(const Box& a, const Box& b) {
  return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

struct Placed {
  TileClick* tile;
  int layer;
  Box box;
};

// No tile on its way or lifting off, none crushing, and none still
// brightening after it came free: a tile a fan bomb or a lightning crushes
// where it lies still covers until it is gone, and a freed tile shows white
// only once its fade is done.
bool AtRest(const GameManager& game, const Hand* hand) {
  for (const auto& tile : game.allActiveTiles) {
    if (tile && (tile->currentState == TileState::lerping || tile->currentState == TileState::clicked ||
                 tile->IsFading())) {
      return false;
    }
  }
  // Tiles being crushed hang under this container, so one child is enough to put the audit off. A
  // scene without a bar or container has no crush to wait for.
  return !hand || !hand->tilesToDestoryContainer || hand->tilesToDestoryContainer->childCount() == 0;
}

}  // namespace

std::vector<std::string> CoveringFaults(const GameManager& game) {
  std::vector<Placed> placed;
  for (const auto& handle : game.allActiveTiles) {
    TileClick* tile = handle.get();
    // Inactive tiles and, below, tiles whose area is missing or switched off neither cover others
    // nor get judged.
    if (!tile || !tile->gameObject().activeInHierarchy()) continue;
    const auto* area = tile->gameObject().GetComponent<engine::BoxTrigger2D>();
    if (!area || !area->enabled()) continue;
    placed.push_back({tile, tile->gameObject().layer(), PairingBox(*area)});
  }
  std::vector<std::string> faults;
  for (const Placed& lower : placed) {
    TileClick& tile = *lower.tile;
    // A tile that has left its place is not judged itself, though it stays in the list as a
    // possible cover for others.
    if (tile.currentState != TileState::origin) continue;
    std::size_t coverers = 0;
    for (const Placed& upper : placed) {
      // Requiring a strictly higher layer also keeps a tile from counting itself.
      if (upper.layer > lower.layer && Overlap(lower.box, upper.box)) ++coverers;
    }
    const bool covered = coverers > 0;
    std::string wrong;
    // Only the numbers are compared, not which tiles they are: one entry under two overlapping
    // tiles gives "counts 1 covers, lies under 2".
    if (tile.overlapCorners.size() != coverers) {
      wrong += " counts " + std::to_string(tile.overlapCorners.size()) + " covers, lies under " +
               std::to_string(coverers) + ";";
    }
    if (tile.isDisabled != covered) wrong += covered ? " can be picked though covered;" : " refuses a pick though free;";
    const engine::GameObject* face = tile.Face();
    const auto* image = face ? face->GetComponent<engine::Image>() : nullptr;
    // The colours must match exactly, which is why AtRest waits for fades to end. A tile without a
    // face or image skips this check.
    if (image && image->color() != (covered ? tile.disableColor : tile.enableColor)) {
      wrong += covered ? " looks free though covered;" : " looks covered though free;";
    }
    if (!wrong.empty()) faults.push_back(tile.gameObject().Path() + wrong);
  }
  return faults;
}

void CoveringAudit::Run(engine::World& world, float dt) {
  (void)dt;
  // Looked up afresh in each frame, so no pointer is carried over a scene change that replaces
  // these objects.
  const engine::GameObject* managers = world.Find("Canvas/Managers");
  const GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr;
  const engine::GameObject* bar = world.Find("Canvas/SlotBar");
  const Hand* hand = bar ? bar->GetComponent<Hand>() : nullptr;
  if (!game || game->gameState == GameState::loading || !AtRest(*game, hand)) return;
  // Counted before the limit is looked at, so the number keeps growing once the list is full, and
  // a test can tell a run without faults from one that audited nothing.
  ++framesAudited_;
  if (faults_.size() >= kKeptFaults) return;
  for (const std::string& fault : CoveringFaults(*game)) {
    if (faults_.size() >= kKeptFaults) break;
    const SaveStore* save = world.Get<SaveStore>();
    faults_.push_back("level " + std::to_string(save ? save->GetInt(keys::CurrentLevel) : 0) + ", frame " +
                      std::to_string(world.frameCount()) + ": " + fault);
  }
}

}  // namespace tritile::testing
