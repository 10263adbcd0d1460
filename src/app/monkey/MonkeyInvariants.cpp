/*
 * Watches a running game from outside and writes down each rule it breaks, without changing the
 * world. After a frame, Check looks at the saved counts, then the level, then the popups. The
 * level and popup checks compare the frame with what earlier ones left in level_ and stuckPopups_,
 * so they need to be called frame after frame. Breaches go through Fail, which filters repeats,
 * and the same pass keeps the totals of levels and crushed tiles.
 */
#include "app/monkey/MonkeyInvariants.h"

#include <algorithm>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Modal.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"

namespace tritile {
namespace {

// Gives the first manager in draw order whose object is not on its way out, so a level being torn
// down is not watched; null when there is none. The walk cannot be stopped early, hence the test
// of `found`.
GameManager* FindGameManager(engine::World& world) {
  GameManager* found = nullptr;
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    if (!found && !object.isDestroying()) found = object.GetComponent<GameManager>();
  });
  return found;
}

// Whether anything inside the popup can still be pressed.
bool HasWayOut(const engine::GameObject& popup) {
  // A button on the popup's own object counts too, but only one that is active, enabled and
  // interactable.
  if (auto* button = popup.GetComponent<engine::Button>();
      button && button->isActiveAndEnabled() && button->IsInteractable()) {
    return true;
  }
  for (int i = 0; i < popup.childCount(); ++i) {
    // Hidden children are skipped with all they contain, since a button under them cannot be
    // pressed.
    const engine::GameObject& child = *popup.GetChild(i);
    if (child.activeSelf() && HasWayOut(child)) return true;
  }
  return false;
}

}  // namespace

// The key joins the kind and the watched manager's address but leaves out the detail. A count
// going from -1 to -2 is thus one failure, while the same kind under a manager at another address
// is told anew. Anything that varies by frame belongs in `detail`, not in `kind`.
void MonkeyInvariants::Fail(engine::World& world, const std::string& kind,
                            const std::string& detail) {
  const std::string key =
      kind + "@" + std::to_string(reinterpret_cast<std::uintptr_t>(level_.manager));
  if (told_[key]) return;
  told_[key] = true;
  failures_.push_back("frame " + std::to_string(world.frameCount()) + " (" +
                      world.activeSceneName() + "): " + kind + ": " + detail);
}

// The order matters for Fail: CheckLevel switches level_ to the current manager, so popup failures
// are filed under it, while save failures are filed under the level known from the frame before.
void MonkeyInvariants::Check(engine::World& world) {
  CheckSave(world);
  CheckLevel(world);
  CheckPopups(world);
}

void MonkeyInvariants::CheckSave(engine::World& world) {
  const SaveStore save(*world.services().store);
  for (const IntKey& key : {keys::Coins, keys::UndoCount, keys::HintCount, keys::ShuffleCount,
                            keys::PawCoinCount, keys::CoinsInBank}) {
    const std::int32_t value = save.GetInt(key);
    if (value < 0) Fail(world, std::string(key.Name()) + " below zero", std::to_string(value));
  }
  // The counts the rules cap.
  struct Capped {
    IntKey key;
    std::int32_t low, high;
  };
  // The bounds are inclusive. The stars are looked up for the level the save calls current, so
  // that key changes as the player moves on. The bank is in both lists: at -5 it fails twice,
  // under two kinds.
  for (const Capped& c :
       {Capped{keys::CoinsInBank, 0, 450}, Capped{keys::GameWinStars, 0, 20},
        Capped{keys::DailyRewardHighestDays, 1, 10}, Capped{keys::ChallengeCurrentLevel, 1, 6},
        Capped{keys::CurrentLevel, 1, 1599}, Capped{keys::HighestLevel, 1, 1599},
        Capped{keys::LevelStars(save.GetInt(keys::CurrentLevel)), 0, 3}}) {
    // The low bound is the fallback, so a count that has not been written yet passes.
    const std::int32_t value = save.GetInt(c.key, c.low);
    if (value < c.low || value > c.high) {
      Fail(world,
           std::string(c.key.Name()) + " outside " + std::to_string(c.low) + " to " +
               std::to_string(c.high),
           std::to_string(value));
    }
  }
}

// Compares the level with its state one frame ago, held in level_. The steps depend on order: a
// new level is taken up first, the tile rules and totals then read the old values, and only after
// that are they overwritten.
void MonkeyInvariants::CheckLevel(engine::World& world) {
  GameManager* manager = FindGameManager(world);
  if (!manager) {
    level_ = {};
    return;
  }
  const double now = world.time();
  const int remaining = manager->CauculateRemainingTilesCount();
  // The watch starts with the current figures, so the comparisons below find no change in a
  // level's first frame. After SceneChanged the watched manager is null, and whichever manager is
  // found next counts as a started level.
  if (manager != level_.manager) {
    level_ = {manager, manager->levelTilesCount, remaining, 0, manager->gameState, now};
    ++started_;
  }
  // The layers are still being placed while loading; the count is fixed after.
  if (manager->gameState == GameState::loading && level_.tiles != manager->levelTilesCount) {
    level_.tiles = manager->levelTilesCount;
  }

  std::set<const TileClick*> active;
  for (const auto& tile : manager->allActiveTiles) {
    // The insert fails for a tile already in the set. Empty handles are skipped.
    if (tile && !active.insert(tile.get()).second)
      Fail(world, "a tile counted twice", tile->gameObject().Path());
  }
  int bar = 0;
  // Without a hand the bar counts as empty.
  if (const Hand* hand = manager->handScript.get()) {
    const std::vector<TileClick*> inBar = hand->TilesInBar();
    bar = static_cast<int>(inBar.size());
    for (const TileClick* tile : inBar) {
      // Tiles in the bar must still be in the manager's active list, so the set has to be filled
      // before this loop.
      if (!active.contains(tile))
        Fail(world, "a tile in the bar is neither on the board nor crushed", "");
    }
    if (bar > hand->availableSlotsCount) {
      Fail(world, "more tiles in the bar than slots", std::to_string(bar));
    }
  }
  if (manager->gameState != GameState::loading) {
    if (manager->levelTilesCount != level_.tiles) {
      Fail(world, "the level's tile count changed",
           std::to_string(level_.tiles) + " -> " + std::to_string(manager->levelTilesCount));
    }
    // Board and bar only ever lose tiles to crushes: none comes back.
    if (level_.state != GameState::loading && remaining > level_.remaining) {
      Fail(world, "tiles came back after their crush",
           std::to_string(level_.remaining) + " -> " + std::to_string(remaining));
    }
    if (remaining > manager->levelTilesCount) Fail(world, "more tiles than the level has", "");
    if (manager->gameState == GameState::success && remaining != 0) {
      Fail(world, "a level won with tiles left", std::to_string(remaining));
    }
  }

  // Going from 30 tiles to 27 adds 3. Drops seen while the last frame was still loading are left
  // out, as the count is not settled then.
  if (level_.state != GameState::loading && remaining < level_.remaining) {
    crushed_ += level_.remaining - remaining;
  }
  // Any one of the three is progress: a tile that moves to the bar without a crush still restarts
  // the clock.
  if (remaining != level_.remaining || bar != level_.bar || manager->gameState != level_.state) {
    level_.lastChange = now;
  }
  // An ended level stays in its end state for many frames; `counted` lets it add to the totals
  // once.
  if (!level_.counted && IsGameStateGameOver(manager->gameState)) {
    ++lost_;
    level_.counted = true;
  }
  if (!level_.counted && manager->gameState == GameState::success) {
    ++won_;
    level_.counted = true;
  }
  // A revive plays the same level on: its next end counts again.
  if (IsGameStatePreplay(manager->gameState) && manager->gameState != GameState::loaded) {
    level_.counted = false;
  }
  // Must stay below the comparisons above, which need last frame's values.
  level_.remaining = remaining;
  level_.bar = bar;
  level_.state = manager->gameState;
  // A level is stuck when nothing moved for a long time although the
  // player kept tapping and no popup was in the way (a popup that cannot be
  // closed is the popups' check).
  bool popupOpen = false;
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    const auto* modal = object.GetComponent<engine::Modal>();
    popupOpen = popupOpen || (modal && modal->isActiveAndEnabled());
  });
  // With the last change at 100 s, the level counts as stuck once the game time passes 1000 s.
  if (now - level_.lastChange > kStuckSeconds && !popupOpen) {
    Fail(world, "the level stands still",
         std::string(GameStateName(manager->gameState)) + " with " + std::to_string(remaining) +
             " tiles left");
  }
}

void MonkeyInvariants::CheckPopups(engine::World& world) {
  const double now = world.time();
  // Holds the popups that have no way out in this frame; the clean-up at the end needs it.
  std::set<const engine::GameObject*> open;
  world.ForEachInDrawOrder([&](engine::GameObject& object) {
    const auto* modal = object.GetComponent<engine::Modal>();
    if (!modal || !modal->isActiveAndEnabled() || object.isDestroying()) return;
    if (HasWayOut(object)) return;
    open.insert(&object);
    // emplace keeps an entry that is already there, so this is the time the popup was first seen
    // stuck. First seen at 40 s, it is reported once the time passes 940 s.
    const double since = stuckPopups_.emplace(&object, now).first->second;
    if (now - since > kStuckSeconds) {
      Fail(world, "a popup without a way out",
           object.Path() + " open since " + std::to_string(static_cast<long long>(since)) + " s");
    }
  });
  // A popup that closed or gained a usable button is forgotten, and its time starts over if it
  // gets stuck again. The stored pointers are only compared here, not followed, since their
  // objects may be gone.
  std::erase_if(stuckPopups_, [&](const auto& entry) { return !open.contains(entry.first); });
}

}  // namespace tritile
