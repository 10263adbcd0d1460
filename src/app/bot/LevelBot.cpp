/*
 * Plays a level by pressing its tiles and buttons through the pointer input, at most one press per
 * frame. Play finds the level's managers and bar, then on each pass reads the game state, deals
 * with an ending, an ad or a tutorial first, and otherwise asks ChooseBooster and, when that
 * answers none, ChooseTile. A press goes in before the world steps, and the next pass reads what
 * came of it. The choosers take the game as const, so the tap counts that hold back repeated
 * boosters live in Play. A win goes on through PlayWinPanel to the home scene.
 */
#include "app/bot/LevelBot.h"

#include <algorithm>
#include <unordered_map>

#include "boosters/SpecialButtons.h"
#include "engine/input/PointerInput.h"
#include "engine/services/AdService.h"
#include "engine/services/Clock.h"
#include "engine/ui/Button.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelGenerator.h"
#include "level/SlotBarModel.h"
#include "level/TileClick.h"
#include "tutorials/Tutorials.h"
#include "ads/ReviveTuning.h"

namespace tritile {

namespace {

bool Pickable(const TileClick& tile) {
  return !tile.isDisabled && tile.currentState == TileState::origin && !tile.isTargeted &&
         !tile.isCrushing && tile.gameObject().activeInHierarchy();
}

// An empty bar counts as settled. While a tile is still on its way both choosers decline, so Play
// just steps a frame and asks again.
bool BarSettled(const Hand& hand) {
  for (TileClick* tile : hand.TilesInBar()) {
    if (tile->currentState != TileState::inSlot) return false;
  }
  return true;
}

// An unlimited booster needs neither stock nor coins. Otherwise a stock of 0 with 100 coins is
// usable and 0 with 99 is not; a stock never saved reads as 3.
bool BoosterUsable(const SpecialButtons& boosters, BoosterType type) {
  const auto& objects = boosters.Objects(type);
  if (!objects[0] || (objects[6] && objects[6]->activeSelf())) return false;
  auto* button = objects[0]->GetComponent<engine::Button>();
  if (!button || !button->IsInteractable()) return false;
  if (boosters.State(type) == BoosterState::unlimited) return true;
  const SaveStore* save = boosters.world().Get<SaveStore>();
  if (!save) return false;
  // Never the press that would open the shop instead.
  return save->GetInt(keys::BoosterCount(type), 3) > 0 || save->GetInt(keys::Coins) >= 100;
}

// Whether a tapped tile of `tag`, once landed, makes a group: the bar's
// own rules place it.
bool CompletesGroup(const Hand& hand, const std::string& tag) {
  constexpr int kTappedTile = -1;  // the bar numbers its tiles from 1
  // The trial tile goes into a local model, so asking about a tag leaves the hand as it is.
  SlotBarModel bar = hand.Bar();
  bar.Insert(kTappedTile, tag);
  // The question is about the bar after the tile has landed, so the trial tile is marked as
  // arrived before the group check.
  bar.SetArrived(kTappedTile, true);
  return bar.CompletesGroup(kTappedTile);
}

// The button of that path when a player could press it now.
engine::GameObject* Pressable(engine::World& world, const char* path) {
  engine::GameObject* object = world.Find(path);
  if (!object || !object->activeInHierarchy()) return nullptr;
  auto* button = object->GetComponent<engine::Button>();
  return button && button->IsInteractable() ? object : nullptr;
}

const Tutorials* TutorialsOf(const engine::World& world) {
  const engine::GameObject* object = world.Find("Canvas/Tutorials");
  return object ? object->GetComponent<Tutorials>() : nullptr;
}

// Only ChooseBooster asks for this: a tile may be tapped while others on the board still move, but
// a booster waits until none is lerping or clicked.
bool BoardSettled(const GameManager& game) {
  for (const auto& tile : game.allActiveTiles) {
    if (tile && (tile->currentState == TileState::lerping || tile->currentState == TileState::clicked)) return false;
  }
  return true;
}

}  // namespace

LevelBot::BoosterMove LevelBot::ChooseBooster(const GameManager& game, const Hand& hand,
                                              const SpecialButtons& boosters, double now,
                                              int tapsSinceShuffle, int tapsSinceUndo) {
  // Unlike ChooseTile this does not accept the loaded state, so a booster cannot come before the
  // game is in preplay or playing.
  if (game.gameState != GameState::playing && !IsGameStatePreplay(game.gameState)) return BoosterMove::none;
  if (!hand.ableToClickTile || !BarSettled(hand) || !BoardSettled(game)) return BoosterMove::none;
  const int inBar = hand.TileCountInBar();
  if (inBar == 0) return BoosterMove::none;

  std::unordered_map<std::string, int> barCount;
  for (TileClick* tile : hand.TilesInBar()) ++barCount[tile->gameObject().tag()];
  bool completes = false;
  bool matchesBar = false;
  std::unordered_map<std::string, int> freeCount;
  for (const auto& handle : game.allActiveTiles) {
    TileClick* tile = handle.get();
    if (!tile || !Pickable(*tile)) continue;
    // Indexing adds a zero entry for a picture the bar lacks. That does no harm to the pair check
    // below, which looks for a count of exactly 2.
    const int have = barCount[tile->gameObject().tag()];
    completes = completes || CompletesGroup(hand, tile->gameObject().tag());
    matchesBar = matchesBar || have == 1;
    ++freeCount[tile->gameObject().tag()];
  }
  // A tap that finishes a group beats any booster. With none returned, Play asks ChooseTile in the
  // same frame, and it scores such a tile highest.
  if (completes) return BoosterMove::none;
  const bool pairInBar = std::any_of(barCount.begin(), barCount.end(), [](const auto& e) { return e.second == 2; });
  // Slots still free. With 7 slots and 5 tiles the room is 2, a danger only if no free tile
  // matches a single one in the bar and no picture has three free; with 6 tiles it is 1 and always
  // a danger.
  const int room = hand.availableSlotsCount - inBar;
  const bool freeTriple = std::any_of(freeCount.begin(), freeCount.end(), [](const auto& e) { return e.second >= 3; });
  // One slot left: any tap but a completion fills the bar. Two left and
  // nothing that matches the bar: the next tap leaves one.
  const bool danger = room <= 1 || (room == 2 && !matchesBar && !freeTriple);
  // The hint comes before the danger test, so a pair is helped as early as room 3, such as 4 tiles
  // in 7 slots. Within a second of the last tile click the answer is wait, which makes Play hold
  // back its tap as well.
  if (pairInBar && room <= 3 && BoosterUsable(boosters, BoosterType::hint)) {
    // The hint finds the third tile of the pair even under other tiles.
    return now - hand.lastTileClickTime >= 1.0 ? BoosterMove::hint : BoosterMove::wait;
  }
  if (!danger) return BoosterMove::none;
  // Shuffle is preferred and undo is the fallback. Each needs a tap since its own last counted
  // use, so the two cannot alternate without end on an unchanged board.
  if (tapsSinceShuffle > 0 && BoosterUsable(boosters, BoosterType::shuffle)) return BoosterMove::shuffle;
  if (tapsSinceUndo > 0 && BoosterUsable(boosters, BoosterType::undo)) return BoosterMove::undo;
  return BoosterMove::none;
}

TileClick* LevelBot::ChooseTile(const GameManager& game, const Hand& hand) {
  if (game.gameState != GameState::loaded && game.gameState != GameState::playing &&
      !IsGameStatePreplay(game.gameState)) {
    return nullptr;
  }
  if (!hand.ableToClickTile || !BarSettled(hand)) return nullptr;
  const int inBar = hand.TileCountInBar();
  // A full bar has no slot for another tile, so there is nothing to choose.
  if (inBar >= hand.availableSlotsCount) return nullptr;

  std::unordered_map<std::string, int> barCount;
  for (TileClick* tile : hand.TilesInBar()) ++barCount[tile->gameObject().tag()];
  std::unordered_map<std::string, int> freeCount;
  std::unordered_map<const engine::GameObject*, int> uncovers;
  std::vector<TileClick*> candidates;
  for (const auto& handle : game.allActiveTiles) {
    TileClick* tile = handle.get();
    if (!tile) continue;
    // Each overlapCorners entry names a tile lying over this one, so the count is credited to the
    // coverer. One named by three entries gets 3, even if some belong to the same tile.
    for (const auto& coverer : tile->overlapCorners) {
      if (coverer) ++uncovers[coverer.get()];
    }
    if (Pickable(*tile)) {
      candidates.push_back(tile);
      ++freeCount[tile->gameObject().tag()];
    }
  }

  // Scoring needs a second pass, as the free and uncover counts are complete only once the whole
  // board has been read.
  TileClick* best = nullptr;
  long bestScore = 0;
  for (TileClick* tile : candidates) {
    const std::string& tag = tile->gameObject().tag();
    int have = barCount[tag];
    long score = 0;
    if (CompletesGroup(hand, tag)) {
      score = 1'000'000;  // completes a group
    } else if (inBar + 1 >= hand.availableSlotsCount) {
      score = -1'000'000;  // fills the bar without a group
    } else if (have == 1) {
      // The tile itself is among the free ones, so two free plus the one in the bar make three of
      // a picture: 150,000 against 100,000 when the third is not free yet.
      score = 100'000 + (freeCount[tag] >= 2 ? 50'000 : 0);
    } else if (inBar + 2 >= hand.availableSlotsCount) {
      score = -500'000 + freeCount[tag] * 1000;  // a new picture would leave no room
    } else {
      // Here the bar has room to start a new picture. Three free tiles score 20,000 and two score
      // 4,000, so a picture that can be finished at once is started first.
      score = freeCount[tag] >= 3 ? 20'000 : freeCount[tag] * 2'000;
    }
    // Uncovering mostly decides between tiles of the same rank: one named by 4 entries gains
    // 1,200, far less than the 50,000 between the two pair scores.
    score += uncovers[&tile->gameObject()] * 300;
    // The first candidate is taken whatever its score, so a tile is still returned when all scores
    // are negative. On a tie the earlier tile in allActiveTiles stays.
    if (!best || score > bestScore) {
      best = tile;
      bestScore = score;
    }
  }
  return best;
}

bool LevelBot::PlayWinPanel(engine::World& world, float frameSeconds, const std::function<void()>& beforeStep,
                            double maxSeconds) {
  auto& input = world.System<engine::PointerInput>(engine::FramePhase::Input);
  const double start = world.time();
  while (world.activeSceneName() != "HomeScene" && world.time() - start < maxSeconds) {
    // One button is pressed per frame, the first of these that can be pressed. The popups stand
    // before the continue button, so they are put away first.
    for (const char* path : {"Canvas/RatingPopup/Panel/NotYetButton", "Canvas/TreasurePopup20Star/Panel/ClaimButton",
                             "Canvas/WinPanel/Panel/ContinueButton"}) {
      if (engine::GameObject* button = Pressable(world, path)) {
        input.Press(engine::PointerInput::CanvasPointOf(*button));
        break;
      }
    }
    if (beforeStep) beforeStep();
    world.Step(frameSeconds);
  }
  if (world.activeSceneName() != "HomeScene") return false;
  // The home scene starts in the frame after its load.
  if (beforeStep) beforeStep();
  world.Step(frameSeconds);
  return true;
}

LevelBot::Result LevelBot::Play(engine::World& world, float frameSeconds,
                                const std::function<void()>& beforeStep, double maxSeconds,
                                bool useBoosters, bool acceptRevives, const std::function<void()>& onDecided) {
  Result result;
  engine::GameObject* managers = world.Find("Canvas/Managers");
  GameManager* game = managers ? managers->GetComponent<GameManager>() : nullptr;
  LevelGenerator* generator = managers ? managers->GetComponent<LevelGenerator>() : nullptr;
  engine::GameObject* bar = world.Find("Canvas/SlotBar");
  Hand* hand = bar ? bar->GetComponent<Hand>() : nullptr;
  if (!game || !hand || !generator) {
    result.outcome = "error";
    result.error = "the level scene is not loaded";
    return result;
  }
  // The game object can go with its scene while the world steps. The handle then turns empty,
  // which ends the loop below instead of leaving a dangling pointer.
  engine::Handle<GameManager> gameHandle(game);
  engine::GameObject* boosterRow = world.Find("Canvas/Boosters");
  engine::Handle<SpecialButtons> boosters(boosterRow ? boosterRow->GetComponent<SpecialButtons>() : nullptr);
  // The first booster of a level may come before any tap.
  int tapsSinceShuffle = 1;
  int tapsSinceUndo = 1;
  auto& input = world.System<engine::PointerInput>(engine::FramePhase::Input);
  const double start = world.time();
  auto step = [&] {
    if (beforeStep) beforeStep();
    world.Step(frameSeconds);
  };
  // The generator builds in its first frame.
  step();
  if (!generator->buildError.empty()) {
    result.outcome = "error";
    result.error = generator->buildError;
    return result;
  }
  while (gameHandle && world.time() - start < maxSeconds) {
    GameState state = gameHandle->gameState;
    if (state == GameState::success) {
      result.outcome = "win";
      break;
    }
    if (state == GameState::fail || state == GameState::explode) {
      const SaveStore* save = world.Get<SaveStore>();
      // While the coins cover the price a lost level stays in the loop, also in frames where the
      // revive button cannot be pressed yet. Once they fall short, the loss becomes the outcome.
      if (acceptRevives && save && save->GetInt(keys::Coins) >= ReviveTuning::reviveByCoinAmount) {
        if (engine::GameObject* revive = Pressable(world, "Canvas/LosePanel/Panel/ContentTiles/ReviveByCoinButton")) {
          input.Press(engine::PointerInput::CanvasPointOf(*revive));
          ++result.revives;
        }
        step();
        continue;
      }
      result.outcome = state == GameState::fail ? "fail" : "explode";
      break;
    }
    // A full-screen ad takes every press; the bot waits for it to end.
    if (const engine::AdService* ads = world.services().ads; ads && ads->IsShowingFullScreen()) {
      step();
      continue;
    }
    // A tutorial on screen takes every press: the bot puts it away with its
    // button, as a player would, and plays on once it has gone.
    if (const Tutorials* tutorials = TutorialsOf(world); tutorials && tutorials->AnyPopupShown()) {
      if (engine::GameObject* gotIt = tutorials->DismissButton()) input.Press(engine::PointerInput::CanvasPointOf(*gotIt));
      step();
      continue;
    }
    BoosterMove move = BoosterMove::none;
    if (useBoosters && boosters && world.services().clock) {
      move = ChooseBooster(*gameHandle, *hand, *boosters, world.services().clock->UtcTime(),
                           tapsSinceShuffle, tapsSinceUndo);
    }
    if (move == BoosterMove::undo || move == BoosterMove::hint || move == BoosterMove::shuffle) {
      const BoosterType type = move == BoosterMove::undo ? BoosterType::undo
                               : move == BoosterMove::hint ? BoosterType::hint
                                                           : BoosterType::shuffle;
      // ChooseBooster has just found this button present and interactable in the same frame, so it
      // can be used without a check.
      engine::GameObject* button = boosters->Objects(type)[0].get();
      input.Press(engine::PointerInput::CanvasPointOf(*button));
      step();
      // A use locks its button for a second; an undo with nothing to take
      // back does not count.
      auto* pressed = button->GetComponent<engine::Button>();
      if (pressed && !pressed->interactable()) {
        // Clearing the count blocks another undo until a tile has been tapped. A press that did
        // not lock the button leaves the count alone.
        if (type == BoosterType::undo) ++result.undoUses, tapsSinceUndo = 0;
        if (type == BoosterType::hint) ++result.hintUses;
        if (type == BoosterType::shuffle) ++result.shuffleUses, tapsSinceShuffle = 0;
      }
      continue;
    }
    // A wait matches neither this branch nor the one above, so the frame passes without a press.
    if (move == BoosterMove::none) {
      if (TileClick* tile = ChooseTile(*gameHandle, *hand)) {
        input.Press(engine::PointerInput::CanvasPointOf(tile->gameObject()));
        ++result.taps;
        ++tapsSinceShuffle;
        ++tapsSinceUndo;
      }
    }
    step();
  }
  // No outcome yet means the loop ran out: stuck if the time was up with the game still there,
  // error if the game object went away.
  if (result.outcome.empty()) result.outcome = gameHandle ? "stuck" : "error";
  result.seconds = world.time() - start;
  result.tilesLeft = gameHandle ? gameHandle->CauculateRemainingTilesCount() : 0;
  // Called before the win panel is played, so the caller can tell the level's own frames from
  // those that pay out the win. The seconds and tiles left are also fixed by now.
  if (onDecided) onDecided();
  if (result.outcome == "win" && !PlayWinPanel(world, frameSeconds, beforeStep)) {
    result.outcome = "error";
    result.error = "the win panel did not lead home";
  }
  return result;
}

}  // namespace tritile
