/*
 * Picks the tiles a hint will send, without moving them or changing the board. When the bar
 * already holds tiles, the first two methods look up candidates by tag; GetThreeTilesFromOrigin
 * instead counts uncovered tiles over the whole board and hands the chosen tag to one of the three
 * HintThreeTiles methods. Each of these walks the board again, so the walk order decides both
 * which tag and which tiles win.
 */
#include "boosters/BoosterHint.h"

#include <algorithm>
#include <array>
#include <utility>

#include "boosters/TileLookup.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "level/TileClick.h"

namespace tritile {

namespace {

bool Uncovered(const TileClick& tile) { return !tile.isDisabled; }

std::vector<TileClick*> Candidates(const engine::World& world, const std::string& tag) {
  std::vector<TileClick*> found;
  for (TileClick* tile : TileLookup::ByTag(world, tag)) {
    if (TileLookup::IsCandidate(*tile)) found.push_back(tile);
  }
  return found;
}

}  // namespace

std::vector<TileClick*> BoosterHint::GetOneTileFromOrigin(
    const std::vector<std::string>& tagsOfTwoTilesInSlot) const {
  // The passes are the outer loop, so an uncovered tile of a later tag beats a covered tile of an
  // earlier one.
  for (bool coveredToo : {false, true}) {
    for (const std::string& tag : tagsOfTwoTilesInSlot) {
      for (TileClick* tile : Candidates(world_, tag)) {
        if (coveredToo || Uncovered(*tile)) return {tile};
      }
    }
  }
  return {};
}

std::vector<TileClick*> BoosterHint::GetTwoTilesFromOrigin(
    const std::vector<std::string>& tagsOfOneTilesInSlot) const {
  for (const std::string& tag : tagsOfOneTilesInSlot) {
    std::vector<TileClick*> uncovered;
    for (TileClick* tile : Candidates(world_, tag)) {
      if (Uncovered(*tile)) uncovered.push_back(tile);
      if (uncovered.size() == 2) return uncovered;
    }
  }
  // No tag had two uncovered tiles, so look for a mixed pair. The uncovered tile is put first in
  // the answer, whichever was met first.
  for (const std::string& tag : tagsOfOneTilesInSlot) {
    TileClick* uncovered = nullptr;
    TileClick* covered = nullptr;
    for (TileClick* tile : Candidates(world_, tag)) {
      if (Uncovered(*tile)) {
        if (!uncovered) uncovered = tile;
      } else if (!covered) {
        covered = tile;
      }
      if (uncovered && covered) return {uncovered, covered};
    }
  }
  // A tag that still has two candidates here has only covered ones, since any uncovered tile would
  // have made a pair above.
  for (const std::string& tag : tagsOfOneTilesInSlot) {
    std::vector<TileClick*> any = Candidates(world_, tag);
    if (any.size() >= 2) return {any[0], any[1]};
  }
  return {};
}

// Takes layers and the tiles in them in child order, skipping children without a TileClick. A null
// container gives an empty list.
std::vector<TileClick*> BoosterHint::WalkBoard() const {
  std::vector<TileClick*> tiles;
  if (!tilesContainer_) return tiles;
  for (int l = 0; l < tilesContainer_->childCount(); ++l) {
    engine::GameObject* layer = tilesContainer_->GetChild(l);
    for (int t = 0; t < layer->childCount(); ++t) {
      auto* tile = layer->GetChild(t)->GetComponent<TileClick>();
      if (tile && TileLookup::IsCandidate(*tile)) tiles.push_back(tile);
    }
  }
  return tiles;
}

std::vector<TileClick*> BoosterHint::GetThreeTilesFromOrigin() const {
  // A list of pairs keeps the tags in the order they were first met, which breaks ties below; a
  // sorted map would lose it.
  std::vector<std::pair<std::string, int>> counts;
  for (TileClick* tile : WalkBoard()) {
    if (!Uncovered(*tile)) continue;
    const std::string& tag = tile->gameObject().tag();
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& e) { return e.first == tag; });
    if (it == counts.end()) {
      counts.emplace_back(tag, 1);
    } else {
      ++it->second;
    }
  }
  auto first = [&](auto matches) -> const std::string* {
    // Bound by reference, so the returned pointer refers to the entry in counts and not to a copy
    // that ends with the loop.
    for (const auto& [tag, count] : counts) {
      if (matches(count)) return &tag;
    }
    return nullptr;
  };
  // Counts of three or more rank equally: with A 1, B 3 and C 5 in walk order, B is chosen.
  if (const std::string* tag = first([](int c) { return c >= 3; })) return HintThreeTilesWithThreeEnabled(*tag);
  if (const std::string* tag = first([](int c) { return c == 2; })) return HintThreeTilesWithTwoEnabled(*tag);
  if (const std::string* tag = first([](int c) { return c == 1; })) return HintThreeTilesWithOneEnabled(*tag);
  return {};
}

std::vector<TileClick*> BoosterHint::HintThreeTilesWithThreeEnabled(const std::string& tag) const {
  std::vector<TileClick*> places;
  for (TileClick* tile : WalkBoard()) {
    if (tile->gameObject().tag() != tag || !Uncovered(*tile)) continue;
    places.push_back(tile);
    if (places.size() == 3) return places;
  }
  return {};
}

// Slots 0 and 1 keep the first two uncovered tiles, while slot 2 is overwritten until all three
// are filled. Walking covered c1, uncovered u1, covered c2, uncovered u2 gives u1, u2, c2.
std::vector<TileClick*> BoosterHint::HintThreeTilesWithTwoEnabled(const std::string& tag) const {
  std::array<TileClick*, 3> places{};
  for (TileClick* tile : WalkBoard()) {
    if (tile->gameObject().tag() != tag) continue;
    if (!Uncovered(*tile)) {
      places[2] = tile;  // the latest covered tile met so far
    } else if (!places[0]) {
      places[0] = tile;
    } else if (!places[1]) {
      places[1] = tile;
    }
    if (places[0] && places[1] && places[2]) return {places[0], places[1], places[2]};
  }
  return {};
}

// Here the covered slots keep the first two met. Walking covered c1, c2, c3 and then uncovered u
// gives u, c1, c2.
std::vector<TileClick*> BoosterHint::HintThreeTilesWithOneEnabled(const std::string& tag) const {
  std::array<TileClick*, 3> places{};
  for (TileClick* tile : WalkBoard()) {
    if (tile->gameObject().tag() != tag) continue;
    if (Uncovered(*tile)) {
      places[0] = tile;  // the latest uncovered tile met so far
    } else if (!places[1]) {
      places[1] = tile;
    } else if (!places[2]) {
      places[2] = tile;
    }
    if (places[0] && places[1] && places[2]) return {places[0], places[1], places[2]};
  }
  return {};
}

}  // namespace tritile
