#include "engine/ui/Modal.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {
namespace {

// How many open modals pause play; kept in the world because the clocks of
// play look it up every frame.
struct OpenPauses {
  int count = 0;
};

OpenPauses& PausesOf(World& world) {
  if (OpenPauses* pauses = world.Get<OpenPauses>()) return *pauses;
  return world.Emplace<OpenPauses>();
}

}  // namespace

bool Modal::PlayPaused(const World& world) {
  const OpenPauses* pauses = world.Get<OpenPauses>();
  return pauses && pauses->count > 0;
}

bool Modal::IsModal(const GameObject& object) { return object.isModal(); }

void Modal::OnEnable() {
  if (!pausesPlay) return;
  holdsPause_ = true;
  ++PausesOf(world()).count;
}

void Modal::OnDisable() {
  if (!holdsPause_) return;
  holdsPause_ = false;
  --PausesOf(world()).count;
}

void Modal::DescribeFields(nlohmann::ordered_json& fields) const { fields["pausesPlay"] = pausesPlay; }

}  // namespace engine
