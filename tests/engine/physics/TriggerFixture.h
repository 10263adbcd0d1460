#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "engine/physics/BoxTrigger2D.h"
#include "engine/physics/ContactProbe.h"
#include "engine/physics/TriggerSystem.h"

namespace engine::testing {

// A world with a canvas, as the game has it, so that boxes are laid out in
// canvas units and go through the same rounding into world units.
class TriggerTest : public ::testing::Test {
 protected:
  static constexpr float kTile = 128.0f;
  static constexpr float kFrame = 1.0f / 60;

  std::vector<std::string> journal;  // declared before the world: outlives it
  World world{Services{}};
  GameObject& canvas = world.CreateCanvas();

  // A tile-sized object with an area and a probe, on `layer`.
  GameObject& Tile(const std::string& name, Vec2 canvasPosition, int layer = 8, GameObject* parent = nullptr) {
    GameObject& o = world.CreateObject(name, parent ? parent : &canvas);
    o.SetLocalPosition(canvasPosition);
    o.SetSize({kTile, kTile});
    o.SetLayer(layer);
    o.AddComponent<BoxTrigger2D>();
    o.AddComponent<ContactProbe>(journal);
    return o;
  }
  static BoxTrigger2D& Area(GameObject& o) { return *o.GetComponent<BoxTrigger2D>(); }
  static ContactProbe& Probe(GameObject& o) { return *o.GetComponent<ContactProbe>(); }
  TriggerSystem& triggers() { return world.System<TriggerSystem>(FramePhase::Triggers); }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
  // Hooks that capture a test's locals must go before those locals do: the
  // world tears down later and tells the contacts that are still open.
  // Declare the guard after the locals the hooks use.
  struct HookGuard {
    TriggerTest& test;
    ~HookGuard() { test.ClearHooks(); }
  };
  HookGuard ClearHooksAtExit() { return HookGuard{*this}; }
  void ClearHooks() {
    world.ForEachInDrawOrder(
        [](GameObject& o) {
          for (auto& c : o.components()) {
            if (auto* probe = dynamic_cast<ContactProbe*>(c.get())) probe->onEnter = probe->onExit = nullptr;
          }
        },
        false);
  }
  std::vector<std::string> StepAndTake() {
    world.Step(kFrame);
    return Take();
  }
};

}  // namespace engine::testing
