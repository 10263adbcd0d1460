/*
 * Builds a small level by hand, so that a test decides which tiles exist, in what order and which
 * are covered. The constructor puts the shared state into the world, creates the objects, wires
 * hand, level controller and boosters to one another, fills the save and runs one frame. Tests
 * then add tiles to the layers or straight to the bar; both kinds enter the same list of active
 * tiles, in the order of the calls. That order matters, since the booster tests name their
 * expected tiles by it.
 */
#include "MiniBoard.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalVariables.h"
#include "foundation/SaveKeys.h"
#include "home/CatGiftRun.h"
#include "home/HomeRun.h"
#include "level/GoldBrickRun.h"
#include "level/LevelDebugRun.h"

namespace tritile::testing {

namespace {

// Element 0 is the button itself and the others are its children, named after their index. Only
// element 2 gets a Text.
SpecialButtons::Elements MakeButton(engine::World& world, engine::GameObject& parent, const char* name) {
  SpecialButtons::Elements e;
  engine::GameObject& button = world.CreateObject(name, &parent);
  button.AddComponent<engine::Button>();
  e[0] = button;
  for (int i = 1; i < SpecialButtons::kElementCount; ++i) {
    engine::GameObject& element = world.CreateObject("Element" + std::to_string(i), &button);
    if (i == 2) element.AddComponent<engine::Text>();
    e[static_cast<std::size_t>(i)] = element;
  }
  return e;
}

}  // namespace

// `save` is a reference to the store placed in the world here, so `world` must be declared before
// it in the class, and `headless` before `world`.
MiniBoard::MiniBoard(int layers) : save(world.Emplace<SaveStore>(headless.store)) {
  // What the hand-made board leaves out on purpose: the level's panels,
  // effects, timer, combo and shop, and every part of a bare tile.
  for (const char* wire : {"loseContainerText", "showGameWinPopup", "showLosePopup", "bombExplodeAnim", "catRunAnim",
                           "catFrameCovers", "languagesScript"}) {
    errors.ExpectUnwired("GameManager", wire);
  }
  for (const char* wire : {"timerScript", "comboAnim"}) errors.ExpectUnwired("Hand", wire);
  errors.ExpectUnwired("HandSpecialTiles", "lightningContainer");
  errors.ExpectUnwired("SpecialButtons", "shop");
  for (const char* wire : {"animator", "face", "picture"}) {
    errors.ExpectUnwired("TileClick", wire);
  }
  world.Emplace<GlobalVariables>();
  world.Emplace<CatGiftRun>();
  world.Emplace<GoldBrickRun>();
  world.Emplace<LevelDebugRun>();
  world.Emplace<HomeRun>();
  engine::GameObject& canvas = world.CreateCanvas();
  board = &world.CreateObject("Board", &canvas);
  for (int i = 0; i < layers; ++i) {
    // Names count from 1 but indexes from 0: layer 0 of AddTile is the object "Layer1".
    layerObjects.push_back(&world.CreateObject("Layer" + std::to_string(i + 1), board));
  }
  engine::GameObject& bar = world.CreateObject("SlotBar", &canvas);
  hand = &bar.AddComponent<Hand>();
  engine::GameObject& slots = world.CreateObject("Slots", &bar);
  for (int i = 0; i < 8; ++i) {
    engine::GameObject& slot = world.CreateObject("Slot" + std::to_string(i), &slots);
    // Centres the eight slots on the bar, 126 apart: slot 0 lies at -441 and slot 7 at 7 * 126 -
    // 441 = 441.
    slot.SetLocalPosition({static_cast<float>(i) * 126 - 441, 0});
    hand->tileSlots.emplace_back(slot);
  }
  hand->tilesInSlotContainer = world.CreateObject("TilesInSlot", &bar);
  hand->tilesToDestoryContainer = world.CreateObject("TilesToDestroy", &bar);
  engine::GameObject& managers = world.CreateObject("Managers", &canvas);
  game = &managers.AddComponent<GameManager>();
  game->gameState = GameState::playing;
  // Hand and level controller point at each other, so both have to exist before either is wired.
  game->handScript = *hand;
  hand->gameManagerScript = *game;
  special = &bar.AddComponent<HandSpecialTiles>();
  special->handScript = *hand;
  engine::GameObject& row = world.CreateObject("Boosters", &canvas);
  buttons = &row.AddComponent<SpecialButtons>();
  buttons->handScript = *hand;
  buttons->tilesContainer = *board;
  buttons->undoObjs = MakeButton(world, row, "UndoButton");
  buttons->hintObjs = MakeButton(world, row, "HintButton");
  buttons->shuffleObjs = MakeButton(world, row, "ShuffleButton");
  // A player past every booster tutorial, with 3 of each.
  save.SetInt(keys::ShowedTutorial, 11);
  save.SetInt(keys::CurrentLevel, 50);
  save.SetInt(keys::HighestLevel, 60);
  for (const IntKey& key : {keys::UndoCount, keys::HintCount, keys::ShuffleCount}) save.SetInt(key, 3);
  // Every Start has run; the level is under way.
  Step();
  // Set again after the frame, so that a test begins in `playing` whatever a Start did to the
  // state.
  game->gameState = GameState::playing;
}

// `layer` is not checked and must be below the count given to the constructor: 0 to 2 by default.
TileClick& MiniBoard::AddTile(int layer, const std::string& tag, bool covered) {
  engine::GameObject& object = world.CreateObject("Tile", layerObjects[static_cast<std::size_t>(layer)]);
  object.SetTag(tag);
  // Spreads the tiles so that they don't share a position: the third tile of layer 1 lies at (256,
  // 10).
  object.SetLocalPosition({static_cast<float>(object.GetSiblingIndex()) * 128, static_cast<float>(layer) * 10});
  auto& tile = object.AddComponent<TileClick>();
  tile.handScript = *hand;
  tile.gameManagerScript = *game;
  tile.isDisabled = covered;
  game->allActiveTiles.emplace_back(tile);
  return tile;
}

// Puts the tile in the bar without a flight, so the state and the arrival that a flight would end
// in are set by hand.
TileClick& MiniBoard::AddToBar(const std::string& tag) {
  engine::GameObject& object = world.CreateObject("Tile", hand->tilesInSlotContainer.get());
  object.SetTag(tag);
  auto& tile = object.AddComponent<TileClick>();
  tile.handScript = *hand;
  tile.gameManagerScript = *game;
  hand->PutInBar(tile);
  tile.currentState = TileState::inSlot;
  hand->SetTileArrived(tile, true);
  // Has to follow PutInBar, which decides the tile's place among its siblings; that index picks
  // the slot. Index 1, for example, gives x = 126 - 441 = -315. The bar has eight slots, so a
  // ninth tile would index past the end.
  object.SetLocalPosition(hand->tileSlots[static_cast<std::size_t>(object.GetSiblingIndex())]->localPosition());
  game->allActiveTiles.emplace_back(tile);
  return tile;
}

void MiniBoard::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // The clock moves before the world, so code that reads it during the frame sees the new time.
    headless.clock.Advance(1.0 / 60);
    world.Step(1.0f / 60);
  }
}

}  // namespace tritile::testing
