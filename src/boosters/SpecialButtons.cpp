/*
 * Runs the three booster buttons from press to payment. Each press handler first calls BeginPress,
 * which can stop the press and otherwise hands back the stock and coins as they were at that
 * moment; the handler then does its action and passes those values to Pay. Stock and coins live in
 * the save store, while the three state members are worked out from it by InitBoostersStates and
 * decide which button elements show. Handlers rely on BeginPress having checked handScript and its
 * game manager, so they use both without testing them again.
 */
#include "boosters/SpecialButtons.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "analytics/ZentuvaReqDataItemUse.h"
#include "analytics/ZentuvaSDK.h"
#include "boosters/BoosterHint.h"
#include "boosters/BoosterShop.h"
#include "boosters/BoosterTuning.h"
#include "boosters/BoosterTypeText.h"
#include "engine/World.h"
#include "engine/services/Clock.h"
#include "engine/services/RandomSource.h"
#include "engine/services/ShuffleList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/TileClick.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"
#include "presentation/tips/TutorialLevels.h"

namespace tritile {

namespace {

// Adding five to a stock of 97 therefore gives 99, and the surplus is dropped.
constexpr int kStockCap = 99;
constexpr float kButtonLockSeconds = 1.0f;

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A missing object counts as hidden, so a button without a lock object is never treated as locked
// by BeginPress.
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

void SetNumber(const engine::Handle<engine::GameObject>& object, int number) {
  if (!object) return;
  if (auto* text = object->GetComponent<engine::Text>()) text->SetText(std::to_string(number));
}

int TutorialLevel(BoosterType type) {
  switch (type) {
    case BoosterType::undo: return TutorialLevels::tutorialLevelOfUndo;
    case BoosterType::hint: return TutorialLevels::tutorialLevelOfHint;
    case BoosterType::shuffle: return TutorialLevels::tutorialLevelOfShuffle;
  }
  return 0;
}

}  // namespace

// The world must hold a SaveStore before any method that reads or writes the stock runs.
SaveStore& SpecialButtons::save() const { return *world().Get<SaveStore>(); }

void SpecialButtons::PlaySound(const EffectSound& sound) { SoundManager::PlaySound(world(), sound); }

void SpecialButtons::Awake() {
  On("UndoButtonClicked", [this] { UndoButtonClicked(); });
  On("HintButtonClicked", [this] { HintButtonClicked(); });
  On("ShuffleButtonClicked", [this] { ShuffleButtonClicked(); });
}

void SpecialButtons::Start() {
  // An element array counts as wired only when all eight handles are set.
  const auto allThere = [](const Elements& elements) {
    return std::all_of(elements.begin(), elements.end(), [](const auto& e) { return static_cast<bool>(e); });
  };
  CheckWired({{"handScript", bool(handScript)},
              {"shop", bool(shop)},
              {"tilesContainer", bool(tilesContainer)},
              {"undoObjs", allThere(undoObjs)},
              {"hintObjs", allThere(hintObjs)},
              {"shuffleObjs", allThere(shuffleObjs)}});
  // Must run here, since until then all three states are locked and the elements look as the scene
  // left them.
  InitBoostersStates();
}

BoosterState SpecialButtons::State(BoosterType type) const {
  switch (type) {
    case BoosterType::undo: return undoState;
    case BoosterType::hint: return hintState;
    case BoosterType::shuffle: return shuffleState;
  }
  return BoosterState::locked;
}

const SpecialButtons::Elements& SpecialButtons::Objects(BoosterType type) const {
  switch (type) {
    case BoosterType::hint: return hintObjs;
    case BoosterType::shuffle: return shuffleObjs;
    case BoosterType::undo: break;
  }
  // Undo and any value outside the enum share this return, so the reference is always valid.
  return undoObjs;
}

// --- States -----------------------------------------------------------------

void SpecialButtons::InitBoostersStates() {
  const SaveStore& s = save();
  const int showed = s.GetInt(keys::ShowedTutorial);
  const int current = s.GetInt(keys::CurrentLevel);
  const int highest = s.GetInt(keys::HighestLevel);
  // A booster is unlimited only while its tutorial level is both the current and the highest one.
  // Replaying that level after getting further falls through to the stock check.
  auto evaluate = [&](BoosterType type) {
    const int level = TutorialLevel(type);
    if (current == level && highest == level) return BoosterState::unlimited;
    return s.GetInt(keys::BoosterCount(type)) <= 0 ? BoosterState::useCoin : BoosterState::ready;
  };
  // Boosters open one after another as the saved value grows: at 3, undo and hint are evaluated
  // and shuffle stays locked; at 1 or less, all three stay locked.
  undoState = hintState = shuffleState = BoosterState::locked;
  if (showed > 1) {
    undoState = evaluate(BoosterType::undo);
    if (showed > 2) {
      hintState = evaluate(BoosterType::hint);
      if (showed > 3) shuffleState = evaluate(BoosterType::shuffle);
    }
  }
  SetAllBoosters();
}

void SpecialButtons::SetAllBoosters() {
  for (BoosterType type : {BoosterType::undo, BoosterType::hint, BoosterType::shuffle}) {
    // The number is written whatever the state, so it is already right when the state shows it.
    SetNumber(Objects(type)[2], save().GetInt(keys::BoosterCount(type)));
    SetBoostersByState(Objects(type), State(type));
  }
}

// Starts from everything hidden and switches on what the state needs, so nothing from the previous
// state is left over. The button itself stays visible in each state, and index 3 is hidden in all
// of them.
void SpecialButtons::SetBoostersByState(const Elements& objects, BoosterState state) {
  std::array<bool, kElementCount> shown{};
  shown[0] = true;
  switch (state) {
    case BoosterState::locked: shown[6] = true; break;
    case BoosterState::unlimited: shown[1] = shown[4] = shown[5] = true; break;
    case BoosterState::ready: shown[1] = shown[2] = shown[5] = true; break;
    case BoosterState::useCoin: shown[7] = true; break;
  }
  for (int i = 0; i < kElementCount; ++i) Show(objects[static_cast<std::size_t>(i)], shown[static_cast<std::size_t>(i)]);
}

// --- Presses ----------------------------------------------------------------

bool SpecialButtons::BeginPress(BoosterType type, int& stock, int& coins) {
  if (Shown(Objects(type)[6])) return false;
  stock = save().GetInt(keys::BoosterCount(type), 3);
  coins = save().GetInt(keys::Coins);
  // Without stock, the price decides: 99 coins open the shop offer and end the press, 100 let it
  // go on.
  if (stock <= 0 && coins < BoosterTuning::boostByCoinAmount) {
    PlaySound(sounds::button);
    GetMoreBooster(type);
    return false;
  }
  if (!handScript || !handScript->gameManagerScript) return false;
  GameState state = handScript->gameManagerScript->gameState;
  // While the level loads or clicks are locked, the press ends without a sound, a record or a
  // payment.
  if (state == GameState::loading || state == GameState::lockClick) return false;
  // Logged before the action is tried: a use that then does nothing is
  // still a press the player made.
  if (ZentuvaSDK* sdk = ZentuvaSDK::Instance(world())) {
    auto record = sdk->NewRecord<ZentuvaReqDataItemUse>();
    record.g_item_type = BoosterTypeText(type);
    record.g_level_id = save().GetInt(keys::CurrentLevel);
    sdk->SendEvent("g_item_use", record);
  }
  return true;
}

// The stock read at the start of the press decides the currency, so a stock of 1 is still paid
// from stock and the coins stay untouched.
void SpecialButtons::Pay(BoosterType type, int stock, int coins) {
  if (stock <= 0) {
    ReduceCoinCount(coins);
  } else {
    ReduceBoosterCount(type);
  }
}

void SpecialButtons::UndoButtonClicked() {
  int stock = 0;
  int coins = 0;
  if (!BeginPress(BoosterType::undo, stock, coins)) return;
  GameManager& game = *handScript->gameManagerScript;
  // Paid only when a tile was really taken back. The button is locked for a moment in either case.
  if (handScript->UndoLastTile()) {
    Pay(BoosterType::undo, stock, coins);
    PlaySound(sounds::undo);
    if (IsGameStatePreplay(game.gameState)) game.SetGameStateToPlaying();
  }
  if (undoObjs[0]) StopContinusClick(*undoObjs[0]);
}

void SpecialButtons::HintButtonClicked() {
  int stock = 0;
  int coins = 0;
  if (!BeginPress(BoosterType::hint, stock, coins)) return;
  Hand& hand = *handScript;
  GameManager& game = *hand.gameManagerScript;
  if (const engine::Clock* clock = world().services().clock) {
    // Right after a press the player may simply not have looked yet.
    if (std::trunc(clock->UtcTime() - hand.lastTileClickTime) < 1) return;
  }
  PlaySound(sounds::hint);
  if (IsGameStatePreplay(game.gameState)) game.SetGameStateToPlaying();

  // Counts the bar's tiles by tag, because the hint depends on which groups are already begun.
  std::vector<std::pair<std::string, int>> census;
  for (TileClick* tile : hand.TilesInBar()) {
    const std::string& tag = tile->gameObject().tag();
    auto it = std::find_if(census.begin(), census.end(), [&](const auto& e) { return e.first == tag; });
    if (it == census.end()) {
      census.emplace_back(tag, 1);
    } else {
      ++it->second;
    }
  }
  std::vector<std::string> tagsOfOne;
  std::vector<std::string> tagsOfTwo;
  for (const auto& [tag, count] : census) {
    if (count == 1) tagsOfOne.push_back(tag);
    if (count == 2) tagsOfTwo.push_back(tag);
  }
  // Only singles and one free slot: any tile sent would fill the bar.
  if (hand.availableSlotsCount == static_cast<int>(tagsOfOne.size()) + 1) return;

  // Picks the shortest way to a group of three. A pair in the bar needs one tile, so it comes
  // first. Otherwise a single needs two tiles and at least two free slots: with seven slots
  // holding A and B, five are free and two tiles are asked for. An empty bar has no singles and
  // gets a request for three.
  const int free = hand.availableSlotsCount - hand.TileCountInBar();
  BoosterHint hint(world(), tilesContainer.get());
  if (!tagsOfTwo.empty()) {
    SendHintTiles(hint.GetOneTileFromOrigin(tagsOfTwo));
  } else if (free < 2 || tagsOfOne.empty()) {
    SendHintTiles(hint.GetThreeTilesFromOrigin());
  } else {
    SendHintTiles(hint.GetTwoTilesFromOrigin(tagsOfOne));
  }
  Pay(BoosterType::hint, stock, coins);
  if (hintObjs[0]) StopContinusClick(*hintObjs[0]);
}

void SpecialButtons::SendHintTiles(const std::vector<TileClick*>& tiles) {
  if (tiles.empty()) return;
  // Turned into handles first, as sending one tile may remove another; each is tested just before
  // its own turn.
  std::vector<engine::Handle<TileClick>> handles(tiles.begin(), tiles.end());
  for (auto& tile : handles) {
    if (tile) HintSimulateTileClick(*tile);
  }
  // Runs once per hint, after the last tile, and not at all for an empty list.
  if (onHintTilesSent) onHintTilesSent();
}

void SpecialButtons::HintSimulateTileClick(TileClick& tile) {
  if (tile.animator) tile.animator->SetEnabled(true);
  tile.SendTileToSlot();
}

void SpecialButtons::ShuffleButtonClicked() {
  int stock = 0;
  int coins = 0;
  if (!BeginPress(BoosterType::shuffle, stock, coins)) return;
  GameManager& game = *handScript->gameManagerScript;
  PlaySound(sounds::shuffle);
  // Set before the tiles start to move in DoShuffle.
  game.isShuffling = true;
  if (IsGameStatePreplay(game.gameState)) game.SetGameStateToPlaying();
  DoShuffle();
  Pay(BoosterType::shuffle, stock, coins);
  if (shuffleObjs[0]) StopContinusClick(*shuffleObjs[0]);
}

// --- Paying and stock -------------------------------------------------------

void SpecialButtons::ReduceCoinCount(int currentCoinCount) {
  // Keeps the balance from going below zero; a smaller amount is left as it is.
  if (currentCoinCount < BoosterTuning::boostByCoinAmount) return;
  // The new balance is worked out from the amount passed in, so coins must not change between
  // reading them in BeginPress and paying.
  save().SetInt(keys::Coins, currentCoinCount - BoosterTuning::boostByCoinAmount);
}

void SpecialButtons::ReduceBoosterCount(BoosterType type) {
  // In the unlimited state neither the stock nor the button changes.
  if (State(type) == BoosterState::unlimited) return;
  const IntKey key = keys::BoosterCount(type);
  const int stock = save().GetInt(key, 3);
  save().SetInt(key, std::max(stock - 1, 0));
  const Elements& objects = Objects(type);
  // The last use saves 0 and swaps the badge and its frame for the coin price; a stock of 5
  // instead saves 4 and updates the number. The state member itself stays as it was.
  if (stock <= 1) {
    Show(objects[1], false);
    Show(objects[5], false);
    Show(objects[7], true);
  } else {
    Show(objects[2], true);
    SetNumber(objects[2], stock - 1);
    Show(objects[3], false);
  }
}

void SpecialButtons::AddBoosterCount(BoosterType type, int howMany) {
  const IntKey key = keys::BoosterCount(type);
  const int stock = std::min(save().GetInt(key) + howMany, kStockCap);
  save().SetInt(key, stock);
  // A locked booster still gets its stock saved, but the button keeps its lock until the states
  // are worked out again.
  if (State(type) == BoosterState::locked) return;
  const Elements& objects = Objects(type);
  SetNumber(objects[2], stock);
  // While the unlimited mark shows, only the number's text is updated; showing the badge elements
  // too would mix two looks.
  if (!Shown(objects[4])) {
    Show(objects[1], true);
    Show(objects[5], true);
    Show(objects[2], true);
    Show(objects[7], false);
  }
  Show(objects[3], false);
}

void SpecialButtons::GetMoreBooster(BoosterType type) {
  if (!shop) return;
  if (auto* offer = shop->GetComponent<BoosterShop>()) offer->OfferBooster(type);
}

void SpecialButtons::StopContinusClick(engine::GameObject& buttonObj) {
  if (auto* button = buttonObj.GetComponent<engine::Button>()) button->SetInteractable(false);
  // The button takes no clicks for one second, so a quick second press cannot pay for another use.
  EnableButtonAfterDelay(engine::Handle<engine::GameObject>(buttonObj), kButtonLockSeconds);
}

void SpecialButtons::EnableButtonAfterDelay(engine::Handle<engine::GameObject> buttonObj, float seconds) {
  // Captures a handle by value, because the button may be destroyed before the delay is over.
  Invoke([buttonObj] {
    if (!buttonObj) return;
    if (auto* button = buttonObj->GetComponent<engine::Button>()) button->SetInteractable(true);
  }, seconds);
}

// --- Shuffle ----------------------------------------------------------------

std::vector<engine::Handle<TileClick>> SpecialButtons::ShuffleList(
    std::vector<engine::Handle<TileClick>> oldTiles) {
  // Works on the by-value copy, so the caller's list keeps its order and can be matched index by
  // index with the result.
  engine::ShuffleList(oldTiles, *world().services().random);
  return oldTiles;
}

void SpecialButtons::DoShuffle() {
  if (!handScript || !handScript->gameManagerScript) return;
  std::vector<engine::Handle<TileClick>> tiles;
  for (const auto& tile : handScript->gameManagerScript->allActiveTiles) {
    // Only tiles still in their origin state take part; the others keep their places.
    if (tile && tile->currentState == TileState::origin) tiles.push_back(tile);
  }
  // Tile i will take the place now held by places[i]. If A, B, C are shuffled to C, A, B, then A
  // goes to C's place, B to A's and C to B's.
  const std::vector<engine::Handle<TileClick>> places = ShuffleList(tiles);

  struct Place {
    engine::Vec2 position;
    engine::GameObject* parent;
    int layer;
    int siblingIndex;
  };
  // Every place is recorded before the first tile moves. Reading them during the moves would pick
  // up parents and layers that had already been changed.
  std::vector<Place> records;
  records.reserve(places.size());
  for (const auto& tile : places) {
    engine::GameObject& o = tile->gameObject();
    records.push_back({o.localPosition(), o.parent(), o.layer(), o.GetSiblingIndex()});
  }
  // Position, parent and layer come from the same record, so the set of places stays the same and
  // only the tiles in them change.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    engine::GameObject& o = tiles[i]->gameObject();
    tiles[i]->MoveTile(records[i].position, MoveType::shuffle);
    o.SetParent(records[i].parent, true);
    o.SetLayer(records[i].layer);
  }
  // Twice: a tile put into its place early can be pushed along by a later
  // one; the second pass settles every index.
  for (int pass = 0; pass < 2; ++pass) {
    // Runs after every tile has its new parent, since a sibling index only has meaning among the
    // children of one parent.
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->gameObject().SetSiblingIndex(records[i].siblingIndex);
  }
}

void SpecialButtons::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["undoState"] = BoosterStateName(undoState);
  fields["hintState"] = BoosterStateName(hintState);
  fields["shuffleState"] = BoosterStateName(shuffleState);
}

}  // namespace tritile
