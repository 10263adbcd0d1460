/*
 * Puts two components with object handles into a world, one with a handle left empty, and runs a
 * frame so that Start checks them. The result is seen both in the returned flag and in the lines
 * written to the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/services/DebugLog.h"

namespace engine {
namespace {

class LinesLog final : public DebugLog {
 public:
  void WriteLine(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class Controller : public Component {
 public:
  Handle<GameObject> panel;
  Handle<GameObject> button;
  bool allWired = false;
  std::string TypeName() const override { return "Controller"; }

 protected:
  // A handle converts to false while it refers to nothing. The check waits for Start because the
  // test fills the handles after AddComponent has returned.
  void Start() override { allWired = CheckWired({{"panel", bool(panel)}, {"button", bool(button)}}); }
};

TEST(WiringCheck, NamesEveryMissingReferenceWithItsOwnerAndStaysQuietWhenAllAreThere) {
  LinesLog log;
  Services services;
  services.log = &log;
  World world(services);
  GameObject& root = world.CreateObject("Managers");
  GameObject& child = world.CreateObject("Level", &root);
  auto& broken = child.AddComponent<Controller>();
  broken.panel = root;
  auto& whole = root.AddComponent<Controller>();
  whole.panel = root;
  whole.button = child;

  world.Step(1.0f / 60);

  EXPECT_FALSE(broken.allWired);
  EXPECT_TRUE(whole.allWired);
  // Exactly one line is expected: the filled panel and the complete component add nothing.
  EXPECT_THAT(log.lines, ::testing::ElementsAre("[Error] Controller on Managers/Level: button is not wired"));
}

}  // namespace
}  // namespace engine
