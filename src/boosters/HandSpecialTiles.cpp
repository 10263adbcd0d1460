/*
 * Picks board tiles for the two special groups and crushes them. For the fan bomb,
 * SearchTargetTiles fills a target list and each SendPropeller call takes one entry from its
 * front, so the search has to come first. For lightning, LightningCrush draws a bolt along the
 * bar, then branches on whether other tiles are in it, draws bolts to the targets and crushes
 * them. Both paths share targetTiles and isTargetTilesReady, so a new search discards what the
 * last one left.
 */
#include "boosters/HandSpecialTiles.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "boosters/FlyingFanBomb.h"
#include "boosters/TileLookup.h"
#include "engine/World.h"
#include "engine/ui/LineEffect.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "level/TileTags.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

namespace {

using TagCounts = std::vector<std::pair<std::string, int>>;

// Entries stay in the order in which their tags were first seen, which makes the loops over the
// counts, and kept.front() in SearchTargetTiles, follow the order of the tiles.
void Count(TagCounts& counts, const std::string& tag) {
  auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == tag; });
  if (it == counts.end()) {
    counts.emplace_back(tag, 1);
  } else {
    ++it->second;
  }
}

int CountOf(const TagCounts& counts, const std::string& tag) {
  auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == tag; });
  return it == counts.end() ? 0 : it->second;
}

constexpr int kBoltSegments = 8;
constexpr float kBoltAmplitude = 0.08f;  // world units
constexpr float kBoltWidth = 0.06f;

}  // namespace

// A template assigned beforehand is kept; the standard propeller only fills the gap.
void HandSpecialTiles::Awake() {
  if (!propellerTemplate.build) propellerTemplate = FlyingFanBomb::Template();
}

void HandSpecialTiles::Start() {
  CheckWired({{"handScript", bool(handScript)}, {"lightningContainer", bool(lightningContainer)}});
}

// --- Fan bomb ---------------------------------------------------------------

void HandSpecialTiles::SearchTargetTiles() {
  // Cleared before the first check, so an early return leaves an empty list and a false flag
  // instead of the last search's targets.
  targetTiles.clear();
  isTargetTilesReady = false;
  if (!handScript || !handScript->gameManagerScript) return;

  std::vector<TileClick*> candidates;
  TagCounts counts;
  for (const auto& handle : handScript->gameManagerScript->allActiveTiles) {
    TileClick* tile = handle.get();
    if (!tile || !TileLookup::IsCandidate(*tile)) continue;
    // Lightning tiles are left out before counting, so their tag can never become the chosen
    // picture.
    if (tile->gameObject().tag() == kLightningTileTag) continue;
    candidates.push_back(tile);
    Count(counts, tile->gameObject().tag());
  }
  std::vector<std::string> kept;
  for (const auto& [tag, count] : counts) {
    // A picture needs three candidates to give a whole group: with five of one tag and two of
    // another, only the first is kept.
    if (count >= 3) kept.push_back(tag);
  }
  if (kept.empty()) return;

  std::vector<TileClick*> pool;
  TagCounts uncovered;
  for (TileClick* tile : candidates) {
    const std::string& tag = tile->gameObject().tag();
    if (std::find(kept.begin(), kept.end(), tag) == kept.end()) continue;
    pool.push_back(tile);
    // Only tiles that are not disabled are counted here, so the choice below looks at what is
    // open; covered tiles still stay in the pool.
    if (!tile->isDisabled) Count(uncovered, tag);
  }
  std::string chosen = Hand::GetEnabledTilesTag(uncovered);
  // With no tag chosen from the open tiles, the first kept one serves, so covered tiles can be hit
  // too.
  if (chosen.empty()) chosen = kept.front();

  // Open tiles are put in front and covered ones behind, so the open ones are used first. A
  // covered tile A followed by open tiles B and C gives C, B, A.
  for (TileClick* tile : pool) {
    if (tile->gameObject().tag() != chosen) continue;
    if (tile->isDisabled) {
      targetTiles.emplace_back(tile);
    } else {
      targetTiles.insert(targetTiles.begin(), engine::Handle<TileClick>(tile));
    }
  }
  isTargetTilesReady = targetTiles.size() > 2;
}

void HandSpecialTiles::SendPropeller(engine::GameObject& startTransform) {
  if (!isTargetTilesReady || targetTiles.empty() || !propellerTemplate.build) return;
  engine::GameObject& propeller = world().Instantiate(propellerTemplate, startTransform.parent());
  propeller.SetPosition(startTransform.position());
  auto* fanBomb = propeller.GetComponent<FlyingFanBomb>();
  // Set again after the move, since the component may have stored the position the object had
  // before it; without a live target the propeller then stays at the launch point.
  if (fanBomb) fanBomb->targetPosition = propeller.position();
  engine::Handle<TileClick> target = targetTiles.front();
  if (target && fanBomb) {
    target->isTargeted = true;
    fanBomb->SetTargetTile(*target);
  }
  // The entry is used up even if its tile is gone, so the next call moves on to the next target.
  targetTiles.erase(targetTiles.begin());
}

// --- Lightning --------------------------------------------------------------

void HandSpecialTiles::LightningCrush() {
  if (isLightningShowing || !handScript) return;
  // Set before any bolt is drawn, so every path from here on must arm the clean-up timer, or later
  // strikes would be refused.
  isLightningShowing = true;
  SoundManager::PlaySound(world(), sounds::lightningStrike);
  Hand& hand = *handScript;
  const int n = hand.TileCountInBar();
  // The first bolt runs from slot 0 to this one, two past the number of tiles in the bar: slot 2
  // for an empty bar, slot 4 for two tiles.
  const std::size_t endIndex = static_cast<std::size_t>(n + 2);
  if (hand.tileSlots.empty() || endIndex >= hand.tileSlots.size() || !hand.tileSlots[0] ||
      !hand.tileSlots[endIndex]) {
    SetCleanTimer();
    return;
  }
  engine::GameObject& end = *hand.tileSlots[endIndex];
  CreateLightning(*hand.tileSlots[0], end);
  if (n == 0) {
    SlotOnlyHasLightningTiles(end);
  } else {
    SlotHasOtherTiles(end);
  }
}

void HandSpecialTiles::SlotOnlyHasLightningTiles(engine::GameObject& slotLightningEndObj) {
  SearchTargetTiles();
  if (!isTargetTilesReady) {
    // The first bolt is already drawn and the strike flagged: without the
    // clean-up the bolt would stay and every later lightning group of the
    // level would crush without a strike.
    SetCleanTimer();
    return;
  }
  // The ready flag guarantees at least three entries, which makes begin() + 3 valid.
  std::vector<engine::Handle<TileClick>> targets(targetTiles.begin(), targetTiles.begin() + 3);
  engine::GameObject* from = &slotLightningEndObj;
  // The bolts form a chain from tile to tile. A lost target is skipped, and the next bolt starts
  // from the last live one.
  for (auto& target : targets) {
    if (!target) continue;
    CreateLightning(*from, target->gameObject());
    from = &target->gameObject();
  }
  SetCleanTimer();
  // Crushed in a second loop, once all bolts have been drawn from the tiles' positions.
  for (auto& target : targets) {
    if (target) RunCrushByLightningTile(*target);
  }
}

void HandSpecialTiles::SlotHasOtherTiles(engine::GameObject& slotLightningEndObj) {
  SearchTargetsForSlotTiles();
  if (!isTargetTilesReady) {
    SetCleanTimer();  // see SlotOnlyHasLightningTiles
    return;
  }
  std::vector<engine::Handle<TileClick>> targets = targetTiles;
  engine::GameObject* from = &slotLightningEndObj;
  for (auto& target : targets) {
    if (!target) continue;
    CreateLightning(*from, target->gameObject());
    from = &target->gameObject();
  }
  for (auto& target : targets) {
    if (!target) continue;
    target->isTargeted = true;
    RunCrushByLightningTile(*target);
  }
  SetCleanTimer();
  // Only the bar's tiles whose group the strike completes go with it: a
  // tile whose partners the board could not give (still moving after a
  // shuffle, say) stays in the bar, or its two partners left on the board
  // could never be matched and the level could not be won.
  TagCounts inBarByTag;
  // With two A and one B in the bar and only one A found on the board, A reaches 2 + 1 = 3 and is
  // crushed, while B has 1 + 0 and stays.
  TagCounts targetsByTag;
  // Held as handles and tested again in the loop below, because crushes run between the entries.
  std::vector<engine::Handle<TileClick>> inBar;
  for (TileClick* tile : handScript->TilesInBar()) {
    inBar.emplace_back(tile);
    Count(inBarByTag, tile->gameObject().tag());
  }
  for (auto& target : targets) {
    if (target) Count(targetsByTag, target->gameObject().tag());
  }
  for (auto& tile : inBar) {
    if (!tile) continue;
    const std::string& tag = tile->gameObject().tag();
    if (CountOf(inBarByTag, tag) + CountOf(targetsByTag, tag) >= 3) RunCrushByLightningTile(*tile);
  }
}

void HandSpecialTiles::SearchTargetsForSlotTiles() {
  targetTiles.clear();
  isTargetTilesReady = false;
  if (!handScript) return;
  TagCounts counts;
  for (TileClick* tile : handScript->TilesInBar()) Count(counts, tile->gameObject().tag());
  for (const auto& [tag, count] : counts) {
    // Each tag gets what it lacks to make three; a tag already counted three times or more adds
    // nothing.
    if (count == 1) AddTwoTilesToTargets(tag);
    if (count == 2) AddOneTileToTargets(tag);
  }
  // One target is enough here, unlike in SearchTargetTiles, because the bar supplies the rest of
  // the group.
  isTargetTilesReady = !targetTiles.empty();
}

void HandSpecialTiles::AddOneTileToTargets(const std::string& tileTag) {
  std::vector<TileClick*> available = SortTilesAvailableByTag(tileTag);
  if (!available.empty()) targetTiles.emplace_back(available[0]);
}

void HandSpecialTiles::AddTwoTilesToTargets(const std::string& tileTag) {
  std::vector<TileClick*> available = SortTilesAvailableByTag(tileTag);
  // Both or none: a single board tile would make only two with the one in the bar, and would be
  // crushed without completing a group.
  if (available.size() < 2) return;
  targetTiles.emplace_back(available[0]);
  targetTiles.emplace_back(available[1]);
}

// Lists the candidates with open tiles before covered ones, so callers that take the first entries
// prefer tiles that are not disabled.
std::vector<TileClick*> HandSpecialTiles::SortTilesAvailableByTag(const std::string& tileTag) const {
  std::vector<TileClick*> sorted;
  for (TileClick* tile : TileLookup::ByTag(world(), tileTag)) {
    if (!TileLookup::IsCandidate(*tile)) continue;
    if (tile->isDisabled) {
      sorted.push_back(tile);
    } else {
      sorted.insert(sorted.begin(), tile);
    }
  }
  return sorted;
}

void HandSpecialTiles::RunCrushByLightningTile(TileClick& targetTile) {
  if (targetTile.animator) targetTile.animator->SetEnabled(true);
  const bool lightning = targetTile.gameObject().tag() == kLightningTileTag;
  // Lightning tiles themselves get the normal crush; every other tile gets the electric one.
  targetTile.RunCrushAnim(lightning ? "normal" : "electric");
}

void HandSpecialTiles::CreateLightning(engine::GameObject& startObj, engine::GameObject& endObj) {
  engine::GameObject* parent = lightningContainer ? lightningContainer.get() : gameObject().parent();
  engine::GameObject& bolt = world().CreateObject("Lightning", parent);
  auto& line = bolt.AddComponent<engine::LineEffect>();
  line.SetWidth(kBoltWidth);
  line.SetColor({0.75f, 0.9f, 1.0f, 1.0f});
  // The seed goes up with each bolt, so no two bolts in a row are drawn from the same one.
  line.ShowBolt(startObj.position(), endObj.position(), kBoltSegments, kBoltAmplitude, boltSeed++);
  lightnings.emplace_back(bolt);
}

void HandSpecialTiles::SetCleanTimer() {
  Invoke([this] { CleanerLightningsAfterDelay(); }, kBoltSeconds);
}

// Removes every bolt of the strike at once and only then allows the next strike. Bolts already
// destroyed by other means are skipped.
void HandSpecialTiles::CleanerLightningsAfterDelay() {
  for (auto& bolt : lightnings) {
    if (bolt) world().Destroy(bolt.get());
  }
  lightnings.clear();
  isLightningShowing = false;
}

void HandSpecialTiles::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["isTargetTilesReady"] = isTargetTilesReady;
  fields["targetTiles"] = targetTiles.size();
  fields["isLightningShowing"] = isLightningShowing;
  fields["lightnings"] = lightnings.size();
}

}  // namespace tritile
