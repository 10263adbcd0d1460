/*
 * Works out a trigger area's world box and ties its registration with the TriggerSystem to being
 * enabled. A non-null system_ marks the area as registered, so a repeated enable or leave does
 * nothing.
 */
#include "engine/physics/BoxTrigger2D.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/TriggerSystem.h"

namespace engine {

Vec2 BoxTrigger2D::size() const { return size_ ? *size_ : gameObject().size(); }

Rect BoxTrigger2D::WorldBox() const { return WorldBox(gameObject().WorldMatrix()); }

Rect BoxTrigger2D::WorldBox(const Affine2& worldMatrix) const {
  Vec2 scale = worldMatrix.Scale();
  Vec2 local = size();
  // The offset goes through the whole matrix, the size only through its scale: a 2 x 1 box at
  // scale (3, 2) measures 6 x 2.
  return {worldMatrix.Apply(offset_), {local.x * scale.x, local.y * scale.y}};
}

void BoxTrigger2D::DescribeFields(nlohmann::ordered_json& fields) const {
  Vec2 s = size();
  fields["size"] = nlohmann::ordered_json::array({s.x, s.y});
  fields["offset"] = nlohmann::ordered_json::array({offset_.x, offset_.y});
}

void BoxTrigger2D::OnEnable() {
  if (system_) return;
  system_ = &world().System<TriggerSystem>(FramePhase::Triggers);
  system_->Register(*this);
}

void BoxTrigger2D::OnDisable() { Leave(); }

void BoxTrigger2D::OnDestroy() { Leave(); }

void BoxTrigger2D::Leave() {
  // Cleared first: an exit handler may disable this area again.
  TriggerSystem* system = system_;
  system_ = nullptr;
  if (system) system->Unregister(*this);
}

}  // namespace engine
