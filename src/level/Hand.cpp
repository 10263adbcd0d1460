/*
 * Keeps the slot bar on screen in step with its model. A picked tile gets a numeric id, and the
 * model works on ids and tags while tileById_ leads back to the live tiles. SearchAndCleanSlots
 * asks the model for a triple and starts the crush clips, or reports a loss when there is none and
 * the bar is lost. Each finished clip is counted in CheckTileGroupCrush, and the third one closes
 * the gaps, hands over the coins and checks for a win. Undo reads the model's record, after
 * entries of destroyed tiles have been dropped.
 */
#include "level/Hand.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/services/Clock.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "level/TileClick.h"
#include "level/TileTags.h"
#include "level/Timer.h"
#include "presentation/audio/SoundKeys.h"

namespace tritile {

void Hand::Awake() {
  if (world().services().clock) lastTileClickTime = world().services().clock->UtcTime();
}

void Hand::Start() {
  CheckWired({{"tileSlots", !tileSlots.empty()},
              {"tilesInSlotContainer", bool(tilesInSlotContainer)},
              {"tilesToDestoryContainer", bool(tilesToDestoryContainer)},
              {"comboAnim", bool(comboAnim)},
              {"timerScript", bool(timerScript)},
              {"gameManagerScript", bool(gameManagerScript)}});
}

// Finds the id by comparing addresses, so two tiles with the same tag are never confused. No id
// means the tile is not in the bar.
std::optional<int> Hand::IdOf(const TileClick& tile) const {
  for (const auto& [id, handle] : tileById_) {
    if (handle.get() == &tile) return id;
  }
  return std::nullopt;
}

// Null stands both for an id that is not listed and for a tile that no longer exists, so callers
// must test the result.
TileClick* Hand::TileOf(int id) const {
  for (const auto& [known, handle] : tileById_) {
    if (known == id) return handle.get();
  }
  return nullptr;
}

std::vector<TileClick*> Hand::TilesInBar() const {
  std::vector<TileClick*> tiles;
  for (const SlotBarEntry& entry : bar_.Entries()) {
    if (TileClick* tile = TileOf(entry.id)) tiles.push_back(tile);
  }
  return tiles;
}

int Hand::TileCountInBar() const { return static_cast<int>(bar_.Count()); }

std::vector<TileClick*> Hand::LastInsertTiles() const {
  std::vector<TileClick*> tiles;
  for (int id : bar_.UndoRecord()) {
    if (TileClick* tile = TileOf(id)) tiles.push_back(tile);
  }
  return tiles;
}

int Hand::GetSlotIndex(const TileClick& tile) const {
  return static_cast<int>(bar_.InsertPosition(tile.gameObject().tag()));
}

// Only looks up the slot; the tile joins the bar in PutInBar. The index must fit both the slots in
// play and the wired slot objects: with 7 slots, index 6 is the last one accepted.
engine::GameObject* Hand::GetAvailableSlot(TileClick& tile) {
  int index = GetSlotIndex(tile);
  if (index > availableSlotsCount - 1 || index >= static_cast<int>(tileSlots.size())) {
    // The tile never leaves the board, so it must not join the bar or its
    // undo record: an undo reaching it would have no layer to send it back to.
    world().Log("Overflow!");
    return nullptr;
  }
  return tileSlots[static_cast<std::size_t>(index)].get();
}

void Hand::PutInBar(TileClick& tile) {
  // Ids count upwards and are not reused, so an old id cannot come to mean a newer tile.
  const int id = nextTileId_++;
  tileById_.emplace_back(id, engine::Handle<TileClick>(tile));
  const std::size_t at = bar_.Insert(id, tile.gameObject().tag());
  // The drawing follows the bar's order: a tile slides in over its right
  // neighbours' old places.
  tile.gameObject().SetParent(tilesInSlotContainer.get(), true);
  tile.gameObject().SetSiblingIndex(static_cast<int>(at));
}

void Hand::TakeOutOfBar(const TileClick& tile) {
  std::optional<int> id = IdOf(tile);
  // A tile that is not in the bar is ignored, so a repeated call does no harm.
  if (!id) return;
  bar_.Remove(*id);
  std::erase_if(tileById_, [&](const auto& entry) { return entry.first == *id; });
}

void Hand::SetTileArrived(const TileClick& tile, bool arrived) {
  if (std::optional<int> id = IdOf(tile)) bar_.SetArrived(*id, arrived);
}

// Sends each tile to the slot matching its place in the bar order. A tile within 0.01 of its slot
// is left alone, so no needless move is started.
void Hand::UpdateTilePositions() {
  std::vector<TileClick*> tiles = TilesInBar();
  for (std::size_t i = 0; i < tiles.size() && i < tileSlots.size(); ++i) {
    if (!tileSlots[i]) continue;
    engine::Vec2 slot = tileSlots[i]->localPosition();
    if (engine::Vec2::Distance(tiles[i]->gameObject().localPosition(), slot) >= 0.01f) {
      tiles[i]->MoveTile(slot, MoveType::toSlot);
    }
  }
}

void Hand::SearchAndCleanSlots() {
  std::optional<SlotBarTriple> triple = bar_.FindTriple();
  if (!triple) {
    if (CheckGameLose() && gameManagerScript) gameManagerScript->GameLoseWithSlotFull();
    return;
  }

  // The tag is copied and the tiles are gathered before a crush starts, because the triple holds
  // positions in the bar, which shift once a tile leaves it.
  std::string tag = bar_.Entries()[triple->entries[0]].tag;
  std::vector<engine::Handle<TileClick>> group;
  for (std::size_t at : triple->entries) {
    if (TileClick* tile = TileOf(bar_.Entries()[at].id)) group.emplace_back(*tile);
  }
  // The coin marks count among the arrived tiles, as the piggy bank's coins
  // fly from there.
  for (std::size_t k = 0; k < group.size(); ++k) {
    // With firstArrived at 2, a coin on the third tile of the group is recorded as 4. The list is
    // kept until the group's last clip ends.
    if (group[k]->HasCoin()) slotIndexForCoins.push_back(triple->firstArrived + static_cast<int>(k));
  }
  for (auto& tile : group) {
    if (!tile) continue;
    SprayCrushSparks(*tile);
    tile->RunCrushAnim("normal");
  }
  bounceLeft_ = kBounceSeconds;

  if (tag == kLightningTileTag) {
    PlayLevelSound(world(), sounds::lightningCharge);
    if (gameManagerScript) gameManagerScript->LockClicksForLightning();
  } else {
    PlayLevelSound(world(), sounds::crush);
  }
  if (timerScript) timerScript->IncreaseTime(6);
  // The combo stays at comboMaxIndex until ResetComboAnim sets it back to 0.
  comboIndex = std::min(comboIndex + 1, comboMaxIndex);
  RunComboAnim(comboIndex);
}

void Hand::SprayCrushSparks(const TileClick& tile) {
  // On the bar, not on the tile: the tile is gone before the sparks are.
  engine::GameObject& sparks = world().CreateObject("CrushSparks", &gameObject());
  sparks.SetPosition(tile.gameObject().position());
  sparks.SetSize(tile.gameObject().size());
  auto& effect = sparks.AddComponent<engine::ParticleEffect>("crushSparks");
  effect.SetDuration(kCrushSparksSeconds);
  effect.Play();
  // The delayed call holds a handle and tests it, as the sparks may already be gone when it runs.
  engine::Handle<engine::GameObject> handle(sparks);
  Invoke([handle] {
    if (handle) handle->world().Destroy(handle.get());
  }, kCrushSparksLifetime);
}

void Hand::Update(float dt) {
  if (bounceLeft_ > 0) Bounce(dt);
}

void Hand::Bounce(float dt) {
  bounceLeft_ = std::max(0.0f, bounceLeft_ - dt);
  if (!barBack) return;
  // Runs from 0 to 1 over the bounce. Halfway, with 0.09 of 0.18 seconds left, the sine is 1 and
  // the scale peaks at 1.05.
  const float done = 1.0f - bounceLeft_ / kBounceSeconds;
  // One swell and back; the last frame puts the bar at its own size exactly.
  const float swell = kBounceSwell * std::sin(done * std::numbers::pi_v<float>);
  barBack->SetLocalScale(bounceLeft_ > 0 ? 1.0f + swell : 1.0f);
}

bool Hand::CheckGameLose() const { return bar_.IsLost(availableSlotsCount); }

void Hand::RunComboAnim(int index) {
  if (const EffectSound* combo = sounds::Combo(index)) PlayLevelSound(world(), *combo);
  if (!comboAnim) return;
  comboAnim->gameObject().SetActive(true);
  comboAnim->SetInteger("ComboIndex", index);
  // The display reads "x2", "x3" ... from the second group on.
  if (auto* text = comboAnim->gameObject().GetComponentInChildren<engine::Text>()) {
    // The first group clears the text, so a count from an earlier combo does not linger.
    text->SetText(index >= 2 ? "x" + std::to_string(index) : "");
  }
  // The index is capped at 10, so only the top combo sets this trigger.
  if (index > 9) comboAnim->SetTrigger("ComboMaxTrigger");
}

void Hand::ResetComboAnim() {
  comboIndex = 0;
  if (comboAnim) comboAnim->SetInteger("ComboIndex", 0);
}

// Called once for each tile whose crush ends. The count per tag goes 1, 2, 3: the first opens the
// entry, the second just returns, and the third finishes the group.
void Hand::CheckTileGroupCrush(TileClick& tile) {
  const std::string tag = tile.gameObject().tag();
  auto entry = std::find_if(tilesCrushGroupsOfThree.begin(), tilesCrushGroupsOfThree.end(),
                            [&](const auto& e) { return e.first == tag; });
  if (entry == tilesCrushGroupsOfThree.end()) {
    tilesCrushGroupsOfThree.emplace_back(tag, 1);
    if (tag == kFanBombTileTag && onFanBombGroup) onFanBombGroup();
    return;
  }
  if (++entry->second < 3) return;
  // Erased at three, so the next group with this tag starts again from one.
  tilesCrushGroupsOfThree.erase(entry);
  UpdateTilePositions();
  CleanLastInsertTiles();
  // Coins go out before the win check, so a winning group's coins are handed over first.
  CollectCrushedTilesCoins();
  CheckGameWin();
}

void Hand::CheckGameWin() {
  if (gameManagerScript) gameManagerScript->CheckGameWin();
}

void Hand::CleanLastInsertTiles() {
  // A tile whose crush has begun left the bar and its undo record then; one
  // destroyed meanwhile must never be asked to fly back either.
  std::vector<int> gone;
  for (int id : bar_.UndoRecord()) {
    if (!TileOf(id)) gone.push_back(id);
  }
  for (int id : gone) {
    bar_.Remove(id);
    std::erase_if(tileById_, [id](const auto& entry) { return entry.first == id; });
  }
}

void Hand::CollectCrushedTilesCoins() {
  if (slotIndexForCoins.empty()) return;
  if (onCoinsCollected) onCoinsCollected(slotIndexForCoins);
  // Cleared even when nobody listens, so these coins are not reported again with the next group.
  slotIndexForCoins.clear();
}

// Returns false when no tile is left to send back.
bool Hand::UndoLastTile() {
  CleanLastInsertTiles();
  std::optional<int> last = bar_.LastInserted();
  TileClick* lastTile = last ? TileOf(*last) : nullptr;
  if (!lastTile) return false;
  TileClick& tile = *lastTile;
  // The tile leaves the bar before the others are laid out again, so that they close the gap
  // behind it.
  TakeOutOfBar(tile);
  tile.MoveTile(tile.originPosition, MoveType::undo);
  if (tile.originLayer) {
    tile.gameObject().SetParent(tile.originLayer.get(), true);
    // Restores the tile's old place among its siblings, and with it the drawing order within the
    // layer.
    tile.gameObject().SetSiblingIndex(tile.originLayerSiblingIndex);
  }
  UpdateTilePositions();
  return true;
}

void Hand::UndoLastThreeTiles() {
  // Does nothing with fewer than three tiles in the bar. Steps that find no undo entry are
  // skipped, so fewer than three may go back.
  if (TileCountInBar() <= 2) return;
  for (int i = 0; i < 3; ++i) UndoLastTile();
}

// For counts a:2, b:4, c:3 the answer is b, the first with at least 3, not the largest. With no
// positive count the result is empty.
std::string Hand::GetEnabledTilesTag(const std::vector<std::pair<std::string, int>>& counts) {
  for (int wanted : {3, 2, 1}) {
    for (const auto& [tag, count] : counts) {
      if (wanted == 3 ? count >= 3 : count == wanted) return tag;
    }
  }
  return {};
}

void Hand::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["availableSlotsCount"] = availableSlotsCount;
  fields["tilesInBar"] = TileCountInBar();
  fields["comboIndex"] = comboIndex;
  fields["ableToClickTile"] = ableToClickTile;
  nlohmann::ordered_json tags = nlohmann::ordered_json::array();
  for (TileClick* tile : TilesInBar()) tags.push_back(tile->gameObject().tag());
  fields["tags"] = std::move(tags);
}

void ComboEndAnim::Awake() {
  // The event name must match the one the animation raises, or the combo is not reset.
  On("ResetComboIndex", [this] { ResetComboIndex(); });
}

void ComboEndAnim::Start() { CheckWired({{"handScript", bool(handScript)}}); }

void ComboEndAnim::ResetComboIndex() {
  if (handScript) handScript->ResetComboAnim();
}

}  // namespace tritile
