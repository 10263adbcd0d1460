// The main level as a player meets it: building the largest level (321, 255
// tiles) up to the end of its tile preparation, one frame of play on it, and
// the bot playing levels 1 to 100.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/bot/LevelBot.h"
#include "app/driver/DriverSession.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/LevelGenerator.h"
#include "platform/headless/HeadlessServices.h"
#include "scenes/GameSetup.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLargestLevel = 321;

struct Game {
  tritile::platform::HeadlessServices services{7};
  engine::World world{services.services()};
  Game() { tritile::SetUpGame(world); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      services.clock.Advance(kFrame);
      world.Step(kFrame);
    }
  }
};

// Scene load plus the generator's start: decoding, the pool, creating every
// tile and the markers (the layers fly in afterwards).
void BM_BuildLevel321(benchmark::State& state) {
  Game game;
  game.world.Get<tritile::SaveStore>()->SetInt(tritile::keys::CurrentLevel, kLargestLevel);
  for (auto _ : state) {
    game.world.LoadScene("GameScene");
    game.Frames(2);
    benchmark::DoNotOptimize(game.world.roots().size());
  }
}
BENCHMARK(BM_BuildLevel321)->Unit(benchmark::kMillisecond);

// One frame with all 255 tiles on the board, nothing moving.
void BM_PlayFrameLevel321(benchmark::State& state) {
  Game game;
  game.world.Get<tritile::SaveStore>()->SetInt(tritile::keys::CurrentLevel, kLargestLevel);
  game.world.LoadScene("GameScene");
  game.Frames(60 * 8);  // every layer has flown in
  for (auto _ : state) game.Frames(1);
}
BENCHMARK(BM_PlayFrameLevel321)->Unit(benchmark::kMicrosecond);

void BM_BotSweepLevels1To100(benchmark::State& state) {
  for (auto _ : state) {
    tritile::DriverSession session{tritile::DriverSession::Options{}};
    benchmark::DoNotOptimize(session.Execute("bot sweep 1 100"));
  }
}
BENCHMARK(BM_BotSweepLevels1To100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
