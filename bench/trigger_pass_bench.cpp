// The trigger pass on the largest board the game builds: 255 tiles of
// 128 x 128 canvas units on 18 layers, each layer shifted by half a tile
// against the one below, so that every tile covers the corners of up to four
// beneath it, as in a full level.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/physics/TriggerListener.h"
#include "engine/physics/TriggerSystem.h"

namespace {

using engine::BoxTrigger2D;
using engine::FramePhase;
using engine::GameObject;
using engine::TriggerSystem;
using engine::Vec2;
using engine::World;

constexpr int kLayers = 18;
constexpr int kTiles = 255;
constexpr float kPitch = 128.0f;
constexpr float kFrame = 1.0f / 60;

// Counts the tiles of higher layers that lie on this one, as a tile does.
class CoverCounter : public engine::Component, public engine::TriggerListener {
 public:
  void OnTriggerEnter2D(BoxTrigger2D& other) override {
    if (other.gameObject().layer() > gameObject().layer()) ++covers;
  }
  void OnTriggerExit2D(BoxTrigger2D& other) override {
    if (other.gameObject().layer() > gameObject().layer()) --covers;
  }
  int covers = 0;
};

struct Level {
  std::unique_ptr<World> world = std::make_unique<World>(engine::Services{});
  GameObject* board = nullptr;
  std::vector<GameObject*> tiles;
  TriggerSystem& triggers() { return world->System<TriggerSystem>(FramePhase::Triggers); }
};

// 15 tiles on each of the first three layers, 14 on the others: 5 columns by
// 3 rows, odd layers shifted by (64, -61) like the two kinds of position.
void BuildLevel(Level& level) {
  World& world = *level.world;
  World::BuildScope scope(world);
  GameObject& canvas = world.CreateCanvas();
  level.board = &world.CreateObject("Board", &canvas);
  int placed = 0;
  for (int layer = 0; layer < kLayers; ++layer) {
    GameObject& container = world.CreateObject("Layer" + std::to_string(layer), level.board);
    const int count = layer < kTiles - 14 * kLayers ? 15 : 14;
    const Vec2 shift = layer % 2 ? Vec2{64, -61} : Vec2{0, 0};
    for (int i = 0; i < count; ++i, ++placed) {
      GameObject& tile = world.CreateObject("Tile", &container);
      tile.SetLocalPosition(Vec2{static_cast<float>(i % 5 - 2) * kPitch, static_cast<float>(i / 5 - 1) * kPitch} + shift);
      tile.SetSize({kPitch, kPitch});
      tile.SetLayer(8 + layer);
      tile.AddComponent<BoxTrigger2D>();
      tile.AddComponent<CoverCounter>();
      level.tiles.push_back(&tile);
    }
  }
}

void ReportContacts(benchmark::State& state, Level& level) {
  state.counters["areas"] = static_cast<double>(level.triggers().areaCount());
  state.counters["contacts"] = static_cast<double>(level.triggers().contactCount());
}

// Nothing moved since the last frame: the common case while the player thinks.
void BM_TriggerPassSteady(benchmark::State& state) {
  Level level;
  BuildLevel(level);
  level.world->Step(kFrame);
  TriggerSystem& triggers = level.triggers();
  for (auto _ : state) triggers.Run(*level.world, kFrame);
  ReportContacts(state, level);
}
BENCHMARK(BM_TriggerPassSteady)->Unit(benchmark::kMicrosecond);

// One top tile moves by a whole pitch every frame, so it leaves and gains
// contacts each time (as a tile flying to the slot bar does).
void BM_TriggerPassOneTileMoves(benchmark::State& state) {
  Level level;
  BuildLevel(level);
  level.world->Step(kFrame);
  TriggerSystem& triggers = level.triggers();
  GameObject& tile = *level.tiles.back();
  const Vec2 home = tile.localPosition();
  bool away = false;
  for (auto _ : state) {
    away = !away;
    tile.SetLocalPosition(away ? home + Vec2{0, 2 * kPitch} : home);
    triggers.Run(*level.world, kFrame);
  }
  ReportContacts(state, level);
}
BENCHMARK(BM_TriggerPassOneTileMoves)->Unit(benchmark::kMicrosecond);

// The whole board shifts (fly-in, shuffle): every area is looked at again,
// the contacts stay the same.
void BM_TriggerPassWholeBoardMoves(benchmark::State& state) {
  Level level;
  BuildLevel(level);
  level.world->Step(kFrame);
  TriggerSystem& triggers = level.triggers();
  bool shifted = false;
  for (auto _ : state) {
    shifted = !shifted;
    level.board->SetLocalPosition({shifted ? 3.0f : 0.0f, 0});
    triggers.Run(*level.world, kFrame);
  }
  ReportContacts(state, level);
}
BENCHMARK(BM_TriggerPassWholeBoardMoves)->Unit(benchmark::kMicrosecond);

// The first pass after the board was built: every contact is new and told.
void BM_TriggerPassFirstAfterBuild(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>();
    BuildLevel(*level);
    TriggerSystem& triggers = level->triggers();
    state.ResumeTiming();
    triggers.Run(*level->world, kFrame);
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TriggerPassFirstAfterBuild)->Unit(benchmark::kMicrosecond);

// For scale: testing every pair of the 255 boxes once, without a broad phase.
void BM_AllPairsOverlapTest255(benchmark::State& state) {
  Level level;
  BuildLevel(level);
  std::vector<engine::Rect> boxes;
  for (GameObject* tile : level.tiles) boxes.push_back(tile->GetComponent<BoxTrigger2D>()->WorldBox());
  for (auto _ : state) {
    int overlaps = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) overlaps += boxes[i].Overlaps(boxes[j]);
    }
    benchmark::DoNotOptimize(overlaps);
  }
}
BENCHMARK(BM_AllPairsOverlapTest255)->Unit(benchmark::kMicrosecond);

// A whole engine frame of the resting level: every tile's components, the
// trigger pass and the frame's bookkeeping.
void BM_LevelFrameSteady(benchmark::State& state) {
  Level level;
  BuildLevel(level);
  level.world->Step(kFrame);
  for (auto _ : state) level.world->Step(kFrame);
  ReportContacts(state, level);
}
BENCHMARK(BM_LevelFrameSteady)->Unit(benchmark::kMicrosecond);

// Building the level (objects, components, Awake and OnEnable) and its first
// frame, in which every contact is found and told.
void BM_LevelBuildAndFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto level = std::make_unique<Level>();
    BuildLevel(*level);
    level->world->Step(kFrame);
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelBuildAndFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
