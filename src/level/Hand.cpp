#include "level/Hand.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/services/Clock.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/LevelSounds.h"
#include "level/TileClick.h"
#include "level/TileTags.h"
#include "level/Timer.h"

namespace tritile {

void Hand::Awake() {
  if (world().services().clock) lastTileClickTime = world().services().clock->UtcTime();
}

std::vector<TileClick*> Hand::TilesInBar() const {
  std::vector<TileClick*> tiles;
  if (!tilesInSlotContainer) return tiles;
  for (int i = 0; i < tilesInSlotContainer->childCount(); ++i) {
    if (auto* tile = tilesInSlotContainer->GetChild(i)->GetComponent<TileClick>()) tiles.push_back(tile);
  }
  return tiles;
}

int Hand::TileCountInBar() const {
  return tilesInSlotContainer ? tilesInSlotContainer->childCount() : 0;
}

int Hand::GetSlotIndex(const TileClick& tile) const {
  int count = 0;
  int afterLastEqual = -1;
  for (TileClick* inBar : TilesInBar()) {
    ++count;
    if (inBar->gameObject().tag() == tile.gameObject().tag()) afterLastEqual = count;
  }
  return afterLastEqual >= 0 ? afterLastEqual : TileCountInBar();
}

engine::GameObject* Hand::GetAvailableSlot(TileClick& tile) {
  int index = GetSlotIndex(tile);
  if (index > availableSlotsCount - 1 || index >= static_cast<int>(tileSlots.size())) {
    // The tile never leaves the board, so it must not sit in the undo record:
    // an undo reaching it would have no layer to send it back to.
    world().Log("Overflow!");
    return nullptr;
  }
  lastInsertTiles.emplace_back(tile);
  return tileSlots[static_cast<std::size_t>(index)].get();
}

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
  std::vector<engine::Handle<TileClick>> arrived;
  for (TileClick* tile : TilesInBar()) {
    if (tile->currentState == TileState::inSlot) arrived.emplace_back(tile);
  }
  if (arrived.size() < 3) return;

  int found = -1;
  for (std::size_t i = 0; i + 2 < arrived.size(); ++i) {
    if (arrived[i] && arrived[i + 1] && arrived[i + 2]) {
      const std::string& tag = arrived[i]->gameObject().tag();
      if (arrived[i + 1]->gameObject().tag() == tag && arrived[i + 2]->gameObject().tag() == tag) {
        found = static_cast<int>(i);
        break;
      }
    }
  }
  if (found < 0) {
    if (CheckGameLose() && gameManagerScript) gameManagerScript->GameLoseWithSlotFull();
    return;
  }

  std::string tag = arrived[static_cast<std::size_t>(found)]->gameObject().tag();
  for (int k = found; k < found + 3; ++k) {
    if (arrived[static_cast<std::size_t>(k)]->HasCoin()) slotIndexForCoins.push_back(k);
  }
  for (int k = found; k < found + 3; ++k) arrived[static_cast<std::size_t>(k)]->RunCrushAnim("normal");

  if (tag == kLightningTileTag) {
    PlayLevelSound(world(), "lightningCharge");
    if (gameManagerScript) gameManagerScript->LockClicksForLightning();
  } else {
    PlayLevelSound(world(), "crush");
  }
  if (timerScript) timerScript->IncreaseTime(6);
  comboIndex = std::min(comboIndex + 1, comboMaxIndex);
  RunComboAnim(comboIndex);
}

bool Hand::CheckGameLose() const {
  std::vector<TileClick*> tiles = TilesInBar();
  if (static_cast<int>(tiles.size()) != availableSlotsCount) return false;
  return std::all_of(tiles.begin(), tiles.end(),
                     [](TileClick* t) { return t->currentState == TileState::inSlot; });
}

void Hand::RunComboAnim(int index) {
  if (index >= 2 && index <= 10) PlayLevelSound(world(), "combo" + std::to_string(index));
  if (!comboAnim) return;
  comboAnim->gameObject().SetActive(true);
  comboAnim->SetInteger("ComboIndex", index);
  // The display reads "x2", "x3" ... from the second group on.
  if (auto* text = comboAnim->gameObject().GetComponentInChildren<engine::Text>()) {
    text->SetText(index >= 2 ? "x" + std::to_string(index) : "");
  }
  if (index > 9) comboAnim->SetTrigger("ComboMaxTrigger");
}

void Hand::ResetComboAnim() {
  comboIndex = 0;
  if (comboAnim) comboAnim->SetInteger("ComboIndex", 0);
}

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
  tilesCrushGroupsOfThree.erase(entry);
  UpdateTilePositions();
  CleanLastInsertTiles();
  CollectCrushedTilesCoins();
  CheckGameWin();
}

void Hand::CheckGameWin() {
  if (gameManagerScript) gameManagerScript->CheckGameWin();
}

void Hand::CleanLastInsertTiles() {
  // A tile whose crush has begun is as good as gone: it must never fly back.
  std::erase_if(lastInsertTiles, [](const engine::Handle<TileClick>& t) {
    return !t || t->isCrushing;
  });
}

void Hand::CollectCrushedTilesCoins() {
  if (slotIndexForCoins.empty()) return;
  if (onCoinsCollected) onCoinsCollected(slotIndexForCoins);
  slotIndexForCoins.clear();
}

bool Hand::UndoLastTile() {
  CleanLastInsertTiles();
  if (lastInsertTiles.empty() || !lastInsertTiles.back()) return false;
  TileClick& tile = *lastInsertTiles.back();
  tile.MoveTile(tile.originPosition, MoveType::undo);
  if (tile.originLayer) {
    tile.gameObject().SetParent(tile.originLayer.get(), true);
    tile.gameObject().SetSiblingIndex(tile.originLayerSiblingIndex);
  }
  UpdateTilePositions();
  lastInsertTiles.pop_back();
  return true;
}

void Hand::UndoLastThreeTiles() {
  if (TileCountInBar() <= 2) return;
  for (int i = 0; i < 3; ++i) UndoLastTile();
}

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
  On("ResetComboIndex", [this] { ResetComboIndex(); });
}

void ComboEndAnim::ResetComboIndex() {
  if (handScript) handScript->ResetComboAnim();
}

}  // namespace tritile
