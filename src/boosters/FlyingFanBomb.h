#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Prefab.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace tritile {

class TileClick;

// A propeller launched by a crushed fan-bomb tile: it flies to the tile it
// was given and, in the middle of its explosion, crushes that tile wherever
// the tile is by then. Its animation: a flight that ends in
// "FanBombFlyingEndAnimEvent", then (flag "FanBombExplode") an explosion
// with "FanBombExplosionMiddleAnimEvent" and "FanBombExplosionEndAnimEvent".
class FlyingFanBomb : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.8f;
  static constexpr float kExplosionSeconds = 0.4f;

  engine::Vec2 targetPosition;  // world units
  engine::Handle<engine::Animator> animator;

  void SetTargetTile(TileClick& tileObj);
  void FanBombFlyingEndAnimEvent();
  void FanBombExplosionMiddleAnimEvent();
  void FanBombExplosionEndAnimEvent();
  const engine::Handle<TileClick>& target() const { return targetTile; }

  // The propeller template and its animation.
  static engine::Prefab Template();
  static std::shared_ptr<const engine::AnimatorController> Controller();

  std::string TypeName() const override { return "FlyingFanBomb"; }
  void DescribeFields(nlohmann::ordered_json& fields) const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 private:
  engine::Handle<TileClick> targetTile;
};

}  // namespace tritile
