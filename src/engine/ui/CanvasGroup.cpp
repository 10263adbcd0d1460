/*
 * Answers what the nested groups above an object add up to. The three static queries share one
 * walk from the object up through its parents, and each ends it as soon as no further group could
 * change the result.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Calls `fn` for every enabled group on the object and its ancestors until it
// returns false.
template <class Fn>
void ForEachGroupAbove(const GameObject& object, Fn&& fn) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      // Disabled or dying groups are passed over without being asked; a false from the callback
      // ends both loops.
      if (group && group->enabled() && !group->isDestroying() && !fn(*group)) return;
    }
  }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
  // NaN is tested first because clamp would let it through.
  alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1.0f;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) {
    // Two nested groups at 0.5 give 0.25; at zero the product can no longer change.
    alpha *= g.alpha();
    return alpha > 0.0f;
  });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool interactable = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) {
    // Plain assignment is enough, since the first false ends the walk.
    interactable = g.interactable();
    return interactable;
  });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool blocks = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) {
    blocks = g.blocksRaycasts();
    return blocks;
  });
  return blocks;
}

void CanvasGroup::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["alpha"] = alpha_;
  fields["interactable"] = interactable_;
  fields["blocksRaycasts"] = blocksRaycasts_;
}

}  // namespace engine
