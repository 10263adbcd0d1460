/*
 * Takes a snapshot of the running world as JSON text, keeping nothing between calls. Describe
 * writes the scene and two saved numbers, then lets the button helpers add a pixel for each button
 * that would respond, so a missing name means there is nothing to tap. The board's entries are
 * added only when both the GameManager and the Hand are found, and their tiles pass the same kind
 * of filter.
 */
#include "app/web/PageProbe.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "tutorials/Tutorials.h"

namespace tritile {

namespace {

// Canvas points have their origin at the centre with y upwards, while pixels count from the top
// left with y downwards. On the 1080 x 1920 canvas, point (0, 0) becomes pixel (540, 960) and
// (-540, 960) becomes (0, 0).
nlohmann::json PixelOf(const engine::GameObject& object) {
  const engine::Vec2 point = engine::PointerInput::CanvasPointOf(object);
  return {{"x", point.x + engine::World::kCanvasWidth * 0.5f}, {"y", engine::World::kCanvasHeight * 0.5f - point.y}};
}

// The button's pixel when a tap on it would be taken now.
bool AddButton(nlohmann::json& page, const char* name, engine::GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  const auto* button = object->GetComponent<engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  page[name] = PixelOf(*object);
  return true;
}

// A path that finds nothing gives a null object, which the other overload turns down, so the name
// is simply left out.
void AddButton(nlohmann::json& page, const char* name, engine::World& world, const char* path) {
  AddButton(page, name, world.Find(path));
}

// The "Got it!" of the tutorial or tip on screen, which holds every other tap.
void AddTutorialButton(nlohmann::json& page, engine::World& world) {
  engine::GameObject* object = world.Find("Canvas/Tutorials");
  const Tutorials* tutorials = object ? object->GetComponent<Tutorials>() : nullptr;
  if (!tutorials) return;
  // Onboarding buttons are tried before tip buttons, and the first one that can be tapped ends the
  // search, because both kinds share the single name "gotIt".
  for (const auto& button : tutorials->onboardingButtons) {
    if (AddButton(page, "gotIt", button.get())) return;
  }
  for (const auto& button : tutorials->tipButtons) {
    if (AddButton(page, "gotIt", button.get())) return;
  }
}

// A tile a tap takes now: on the board, uncovered, not on its way anywhere.
bool Pickable(const TileClick& tile) {
  return !tile.isDisabled && tile.currentState == TileState::origin && !tile.isTargeted && !tile.isCrushing &&
         tile.gameObject().activeInHierarchy();
}

}  // namespace

std::string PageProbe::Describe(engine::World& world, const std::optional<std::string>& saveNotice) {
  SaveStore save(*world.services().store);
  nlohmann::json page = {{"scene", world.activeSceneName()},
                         {"highestLevel", save.GetInt(keys::HighestLevel)},
                         {"coins", save.GetInt(keys::Coins)}};
  if (saveNotice) page["saveNotice"] = *saveNotice;
  AddButton(page, "start", world, "Canvas/StartButton");
  AddButton(page, "win", world, "Canvas/DebugPanel/WinButton");
  AddButton(page, "addCoins", world, "Canvas/DebugPanel/AddCoinsButton");
  AddTutorialButton(page, world);
  engine::GameObject* managers = world.Find("Canvas/Managers");
  const GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr;
  engine::GameObject* bar = world.Find("Canvas/SlotBar");
  const Hand* hand = bar ? bar->GetComponent<Hand>() : nullptr;
  if (game && hand) {
    // While the layers fly in, or once the level is over, no tap is taken.
    const bool takesTaps = hand->ableToClickTile &&
                           (game->gameState == GameState::playing || IsGameStatePreplay(game->gameState));
    // Made an array from the start, so a board with nothing to tap is written as [] and not as
    // null.
    nlohmann::json tiles = nlohmann::json::array();
    for (const auto& handle : game->allActiveTiles) {
      // An empty handle is skipped. While no taps are taken the list stays empty, but the counts
      // below are still reported.
      if (const TileClick* tile = handle.get(); tile && takesTaps && Pickable(*tile)) {
        nlohmann::json entry = PixelOf(tile->gameObject());
        entry["tag"] = tile->gameObject().tag();
        tiles.push_back(std::move(entry));
      }
    }
    page["tiles"] = std::move(tiles);
    page["inBar"] = hand->TileCountInBar();
    page["tilesLeft"] = game->CauculateRemainingTilesCount();
    page["won"] = game->gameState == GameState::success;
  }
  return page.dump();
}

}  // namespace tritile
