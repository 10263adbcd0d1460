#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/FrameSystem.h"

namespace tritile {
class GameManager;
}

namespace tritile::testing {

// What the board's geometry says about covering, set against what the tiles
// believe and show. A tile lying on the board is covered by exactly the
// tiles of higher layers whose trigger areas overlap its own (by more than
// the trigger pass's hair); it must count those, refuse a pick while there
// are any, and look grey then and only then.
//
// Each fault names the tile and what is wrong with it.
std::vector<std::string> CoveringFaults(const GameManager& game);

// Audits the level scene's covering after the trigger pass of every frame
// in which the board is at rest (no tile on its way, none lifting off, none
// crushing), for as many levels as the world plays. Ask for it after the trigger
// system, so that it runs behind it:
//   world.System<engine::TriggerSystem>(engine::FramePhase::Triggers);
//   auto& audit = world.System<CoveringAudit>(engine::FramePhase::Triggers);
class CoveringAudit final : public engine::FrameSystem {
 public:
  static constexpr std::size_t kKeptFaults = 10;

  void Run(engine::World& world, float dt) override;

  // The first faults met, each with the level and frame it was met in.
  const std::vector<std::string>& faults() const { return faults_; }
  std::uint64_t framesAudited() const { return framesAudited_; }

 private:
  std::vector<std::string> faults_;
  std::uint64_t framesAudited_ = 0;
};

}  // namespace tritile::testing
