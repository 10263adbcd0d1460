// The bot with boosters over whole levels, with the board's covering
// audited at every frame at rest. A shuffle once let tiles that changed
// layer keep the covers of their old layer, and the bot then tapped for
// fifteen game minutes at a tile that looked free but lay under another.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/DriverSession.h"
#include "engine/FrameSystem.h"
#include "engine/physics/TriggerSystem.h"
#include "support/CoveringAudit.h"

namespace tritile {
namespace {

using testing::CoveringAudit;

// Hands every frame of a world to one audit that outlives the world.
struct AuditInThisWorld final : engine::FrameSystem {
  CoveringAudit* audit = nullptr;
  void Run(engine::World& world, float dt) override { audit->Run(world, dt); }
};

// A driver whose worlds (its own and each one a sweep plays a level in)
// audit the covering behind every trigger pass.
struct AuditedDriver {
  CoveringAudit audit;
  DriverSession session{DriverSession::Options{}, [this](engine::World& world) {
                          world.System<engine::TriggerSystem>(engine::FramePhase::Triggers);
                          world.System<AuditInThisWorld>(engine::FramePhase::Triggers).audit = &audit;
                        }};

  nlohmann::json Run(const std::string& command) { return nlohmann::json::parse(session.Execute(command)); }
};

std::string Listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

// The level that got stuck when the bot played it alone at this seed.
TEST(BoosterPlay, CoveringHoldsThroughLevel909AtSeed277) {
  AuditedDriver driver;
  const nlohmann::json answer = driver.Run("bot level 909 boosters seed 277");
  EXPECT_NE(answer["result"], "stuck") << answer.dump();
  EXPECT_GT(answer["boosters"]["shuffle"].get<int>(), 0) << "the level no longer shows a shuffle";
  EXPECT_GT(driver.audit.framesAudited(), 0u);
  EXPECT_TRUE(driver.audit.faults().empty()) << Listed(driver.audit.faults());
}

class BoosterSweep : public ::testing::TestWithParam<int> {};

// Every main level, each played from a fresh start as the sweep plays them;
// seed 7 is the goldens' seed.
TEST_P(BoosterSweep, NoLevelGetsStuckAndCoveringHolds) {
  AuditedDriver driver;
  const nlohmann::json answer = driver.Run("bot sweep 1 1599 boosters seed " + std::to_string(GetParam()));
  EXPECT_EQ(answer["stuck"], 0) << answer["problems"].dump();
  EXPECT_EQ(answer["error"], 0) << answer["problems"].dump();
  EXPECT_GT(answer["boosters"]["shuffle"].get<int>(), 0);
  EXPECT_GT(driver.audit.framesAudited(), 0u);
  EXPECT_TRUE(driver.audit.faults().empty()) << Listed(driver.audit.faults());
}

INSTANTIATE_TEST_SUITE_P(Seeds, BoosterSweep, ::testing::Values(7, 1, 277),
                         [](const auto& param) { return "seed" + std::to_string(param.param); });

}  // namespace
}  // namespace tritile
