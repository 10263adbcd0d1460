// The main level as a player meets it: building the largest level (321, 255
// tiles) up to the end of its tile preparation, one frame of play on it, and
// the bot playing levels 1 to 100. Every figure also says how many heap
// allocations one iteration made ("allocs"), counted by the operator new of
// this program.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/bot/LevelBot.h"
#include "app/driver/DriverSession.h"
#include "engine/World.h"
#include "foundation/SaveKeys.h"
#include "foundation/SaveStore.h"
#include "level/GameManager.h"
#include "level/LevelGenerator.h"
#include "level/TileFactory.h"
#include "platform/headless/HeadlessServices.h"
#include "scenes/GameSetup.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Allocations made while an iteration ran, averaged over the iterations.
class AllocationCount {
 public:
  explicit AllocationCount(benchmark::State& state) : state_(state), before_(allocations.load()) {}
  ~AllocationCount() {
    const long made = allocations.load() - before_;
    state_.counters["allocs"] =
        benchmark::Counter(static_cast<double>(made), benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  long before_;
};

int CountObjects(const engine::GameObject& o) {
  int n = 1;
  for (int i = 0; i < o.childCount(); ++i) n += CountObjects(*o.GetChild(i));
  return n;
}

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

// One build of the level scene: callgrind can count it alone with
// --toggle-collect='*BuildLevelOnce*'.
[[gnu::noinline]] void BuildLevelOnce(Game& game) {
  game.world.LoadScene("GameScene");
  game.Frames(2);
}

// Scene load plus the generator's start: decoding, the pool, creating every
// tile and the markers (the layers fly in afterwards).
void BM_BuildLevel321(benchmark::State& state) {
  Game game;
  game.world.Get<tritile::SaveStore>()->SetInt(tritile::keys::CurrentLevel, kLargestLevel);
  // The first build fills the caches every later one finds filled.
  BuildLevelOnce(game);
  AllocationCount count(state);
  for (auto _ : state) {
    BuildLevelOnce(game);
    benchmark::DoNotOptimize(game.world.roots().size());
  }
  int objects = 0;
  for (const auto& root : game.world.roots()) objects += CountObjects(*root);
  state.counters["objects"] = objects;
}
BENCHMARK(BM_BuildLevel321)->Unit(benchmark::kMillisecond);

// One plain tile made from its template into a hidden holder, as the
// generator makes each tile of a level.
void BM_InstantiatePlainTile(benchmark::State& state) {
  Game game;
  engine::GameObject& pool = game.world.CreateObject("Pool");
  pool.SetActive(false);
  const engine::Prefab prefab = tritile::TileFactory::Tile("apple", "pic/fruit/apple");
  AllocationCount count(state);
  for (auto _ : state) {
    engine::GameObject& tile = game.world.Instantiate(prefab, &pool);
    state.PauseTiming();
    game.world.Destroy(&tile);
    game.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiatePlainTile)->Unit(benchmark::kMicrosecond);

// One frame with all 255 tiles on the board, nothing moving.
void BM_PlayFrameLevel321(benchmark::State& state) {
  Game game;
  game.world.Get<tritile::SaveStore>()->SetInt(tritile::keys::CurrentLevel, kLargestLevel);
  game.world.LoadScene("GameScene");
  game.Frames(60 * 8);  // every layer has flown in
  AllocationCount count(state);
  for (auto _ : state) game.Frames(1);
}
BENCHMARK(BM_PlayFrameLevel321)->Unit(benchmark::kMicrosecond);

void BM_BotSweepLevels1To100(benchmark::State& state) {
  AllocationCount count(state);
  for (auto _ : state) {
    tritile::DriverSession session{tritile::DriverSession::Options{}};
    benchmark::DoNotOptimize(session.Execute("bot sweep 1 100"));
  }
}
BENCHMARK(BM_BotSweepLevels1To100)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
