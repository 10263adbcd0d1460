#include "app/bot/LevelBot.h"

#include <algorithm>
#include <unordered_map>

#include "engine/input/PointerInput.h"
#include "level/GameManager.h"
#include "level/Hand.h"
#include "level/LevelGenerator.h"
#include "level/TileClick.h"

namespace tritile {

namespace {

bool Pickable(const TileClick& tile) {
  return !tile.isDisabled && tile.currentState == TileState::origin && !tile.isTargeted &&
         !tile.isCrushing && tile.gameObject().activeInHierarchy();
}

bool BarSettled(const Hand& hand) {
  for (TileClick* tile : hand.TilesInBar()) {
    if (tile->currentState != TileState::inSlot) return false;
  }
  return true;
}

}  // namespace

TileClick* LevelBot::ChooseTile(const GameManager& game, const Hand& hand) {
  if (game.gameState != GameState::loaded && game.gameState != GameState::playing &&
      !IsGameStatePreplay(game.gameState)) {
    return nullptr;
  }
  if (!hand.ableToClickTile || !BarSettled(hand)) return nullptr;
  const int inBar = hand.TileCountInBar();
  if (inBar >= hand.availableSlotsCount) return nullptr;

  std::unordered_map<std::string, int> barCount;
  for (TileClick* tile : hand.TilesInBar()) ++barCount[tile->gameObject().tag()];
  std::unordered_map<std::string, int> freeCount;
  std::unordered_map<const engine::GameObject*, int> uncovers;
  std::vector<TileClick*> candidates;
  for (const auto& handle : game.allActiveTiles) {
    TileClick* tile = handle.get();
    if (!tile) continue;
    for (const auto& coverer : tile->overlapCorners) {
      if (coverer) ++uncovers[coverer.get()];
    }
    if (Pickable(*tile)) {
      candidates.push_back(tile);
      ++freeCount[tile->gameObject().tag()];
    }
  }

  TileClick* best = nullptr;
  long bestScore = 0;
  for (TileClick* tile : candidates) {
    const std::string& tag = tile->gameObject().tag();
    int have = barCount[tag];
    long score = 0;
    if (have == 2) {
      score = 1'000'000;  // completes a group
    } else if (inBar + 1 >= hand.availableSlotsCount) {
      score = -1'000'000;  // fills the bar without a group
    } else if (have == 1) {
      score = 100'000 + (freeCount[tag] >= 2 ? 50'000 : 0);
    } else if (inBar + 2 >= hand.availableSlotsCount) {
      score = -500'000 + freeCount[tag] * 1000;  // a new picture would leave no room
    } else {
      score = freeCount[tag] >= 3 ? 20'000 : freeCount[tag] * 2'000;
    }
    score += uncovers[&tile->gameObject()] * 300;
    if (!best || score > bestScore) {
      best = tile;
      bestScore = score;
    }
  }
  return best;
}

LevelBot::Result LevelBot::Play(engine::World& world, float frameSeconds,
                                const std::function<void()>& beforeStep, double maxSeconds) {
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
  engine::Handle<GameManager> gameHandle(game);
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
      result.outcome = state == GameState::fail ? "fail" : "explode";
      break;
    }
    if (TileClick* tile = ChooseTile(*gameHandle, *hand)) {
      input.Press(engine::PointerInput::CanvasPointOf(tile->gameObject()));
      ++result.taps;
    }
    step();
  }
  if (result.outcome.empty()) result.outcome = gameHandle ? "stuck" : "error";
  result.seconds = world.time() - start;
  result.tilesLeft = gameHandle ? gameHandle->CauculateRemainingTilesCount() : 0;
  return result;
}

}  // namespace tritile
