// One engine frame with a crowd of small components: the cost of the frame
// loop itself (start checks, updates in creation order, delayed tasks,
// destroys), before any game logic is added.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/World.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::World;

// Drifts inside a box and bounces off its sides: a few multiplications and
// a transform write, about what a moving tile or coin does per frame.
class Drifter : public engine::Component {
 public:
  explicit Drifter(Vec2 velocity) : velocity_(velocity) {}

 protected:
  void Update(float dt) override {
    GameObject& o = gameObject();
    Vec2 p = o.localPosition() + velocity_ * dt;
    if (std::fabs(p.x) > 500.0f) velocity_.x = -velocity_.x;
    if (std::fabs(p.y) > 900.0f) velocity_.y = -velocity_.y;
    o.SetLocalPosition(p);
    phase_ += dt;
  }

 private:
  Vec2 velocity_;
  float phase_ = 0.0f;
};

void BuildCrowd(World& world, int flat, int groups, int childrenPerGroup) {
  World::BuildScope scope(world);
  GameObject& canvas = world.CreateCanvas();
  int k = 0;
  auto velocity = [&k] {
    ++k;
    return Vec2{static_cast<float>(k % 17) * 20.0f - 160.0f, static_cast<float>(k % 23) * 15.0f - 165.0f};
  };
  for (int i = 0; i < flat; ++i) {
    GameObject& o = world.CreateObject("Flat" + std::to_string(i), &canvas);
    o.AddComponent<Drifter>(velocity());
  }
  for (int g = 0; g < groups; ++g) {
    GameObject& group = world.CreateObject("Group" + std::to_string(g), &canvas);
    group.AddComponent<Drifter>(velocity());
    for (int c = 0; c < childrenPerGroup; ++c) {
      GameObject& child = world.CreateObject("Child" + std::to_string(c), &group);
      child.AddComponent<Drifter>(velocity());
    }
  }
}

// 1,000 flat objects and 100 groups of 1 + 9: 2,000 objects, 2,000 updates.
void BM_EngineFrame2000Objects(benchmark::State& state) {
  World world{engine::Services{}};
  BuildCrowd(world, 1000, 100, 9);
  world.Step(1.0f / 60);  // Start runs once, outside the measurement
  for (auto _ : state) world.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_EngineFrame2000Objects)->Unit(benchmark::kMicrosecond);

// A component with no Update, like most of a board's (images, areas, texts).
class Still : public engine::Component {};

// 2,000 objects at rest with a still component each and 20 drifting: the
// frame loop should cost what the 20 cost, not what the 2,000 do.
void BM_EngineFrameMostlyResting(benchmark::State& state) {
  World world{engine::Services{}};
  {
    World::BuildScope scope(world);
    GameObject& canvas = world.CreateCanvas();
    for (int i = 0; i < 2000; ++i) {
      GameObject& o = world.CreateObject("Still" + std::to_string(i), &canvas);
      o.AddComponent<Still>();
      if (i % 100 == 0) o.AddComponent<Drifter>(Vec2{10.0f, 5.0f});
    }
  }
  world.Step(1.0f / 60);
  for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_EngineFrameMostlyResting)->Unit(benchmark::kMicrosecond);

// A scene of 1,000 objects with three components each built, started and
// torn down by a scene load, as leaving a level does.
void BM_SceneBuildAndTeardown(benchmark::State& state) {
  World world{engine::Services{}};
  world.scenes().Register("Crowd", [](World& w) {
    GameObject& canvas = w.CreateCanvas();
    for (int i = 0; i < 1000; ++i) {
      GameObject& o = w.CreateObject("O", &canvas);
      o.AddComponent<Still>();
      o.AddComponent<Still>();
      o.AddComponent<Drifter>(Vec2{1.0f, 1.0f});
    }
  });
  for (auto _ : state) {
    world.LoadScene("Crowd");
    world.Step(1.0f / 60);
  }
}
BENCHMARK(BM_SceneBuildAndTeardown)->Unit(benchmark::kMicrosecond);

// Copying and reading handles, which components do all the time.
void BM_HandleCopyAndRead(benchmark::State& state) {
  World world{engine::Services{}};
  std::vector<engine::Handle<GameObject>> handles;
  for (int i = 0; i < 1000; ++i) handles.emplace_back(world.CreateObject("O"));
  for (auto _ : state) {
    std::vector<engine::Handle<GameObject>> copies = handles;
    int alive = 0;
    for (const auto& h : copies) alive += static_cast<bool>(h);
    benchmark::DoNotOptimize(alive);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HandleCopyAndRead)->Unit(benchmark::kMicrosecond);

}  // namespace
