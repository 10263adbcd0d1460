/*
 * Flies a propeller to one tile and blows it up, with the animation clips setting the pace. Update
 * only slides the object towards a stored point; the clip events, bound by name in Awake, start
 * the explosion, crush the tile and finally destroy the propeller. Controller builds the clips
 * that fire those events, so the names there and in Awake must stay the same.
 */
#include "boosters/FlyingFanBomb.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/World.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "level/TileClick.h"
#include "presentation/audio/SoundKeys.h"
#include "presentation/audio/SoundManager.h"

namespace tritile {

namespace {
// The propeller aims a little up and left of the tile's centre, where its
// blades sit over the picture.
constexpr engine::Vec2 kAimOffset{-0.075f, 0.075f};
constexpr float kArrivalDistance = 0.01f;
}  // namespace

void FlyingFanBomb::Awake() {
  if (!animator) animator = gameObject().GetComponent<engine::Animator>();
  // Starts with its own position as the target, so Update has nothing to do until another point is
  // set.
  targetPosition = gameObject().position();
  On("FanBombFlyingEndAnimEvent", [this] { FanBombFlyingEndAnimEvent(); });
  On("FanBombExplosionMiddleAnimEvent", [this] { FanBombExplosionMiddleAnimEvent(); });
  On("FanBombExplosionEndAnimEvent", [this] { FanBombExplosionEndAnimEvent(); });
}

// The target is no wire: the launching group hands it over, and a
// propeller without one stays where it is.
void FlyingFanBomb::Start() { CheckWired({{"animator", bool(animator)}}); }

void FlyingFanBomb::SetTargetTile(TileClick& tileObj) {
  targetTile = tileObj;
  // The aim point is taken once, so a tile that moves later is not followed; the crush still
  // reaches it through the handle.
  targetPosition = tileObj.gameObject().position() + kAimOffset;
  SoundManager::PlaySound(world(), sounds::fanBombFlying);
}

void FlyingFanBomb::Update(float dt) {
  engine::Vec2 position = gameObject().position();
  if (engine::Vec2::Distance(position, targetPosition) <= kArrivalDistance) return;
  // Each frame covers a share of the remaining way: a dt of 0.1 gives 0.5, so half of it. The cap
  // at 1 keeps a frame longer than 0.2 s from overshooting.
  gameObject().SetPosition(engine::Vec2::Lerp(position, targetPosition, std::min(1.0f, dt * 5)));
}

void FlyingFanBomb::FanBombFlyingEndAnimEvent() {
  SoundManager::PlaySound(world(), sounds::fanBombExplode);
  if (animator) animator->SetBool("FanBombExplode", true);
}

void FlyingFanBomb::FanBombExplosionMiddleAnimEvent() {
  // The tile may be gone by now; the explosion then plays to its end without a crush.
  if (!targetTile) return;
  if (targetTile->animator) targetTile->animator->SetEnabled(true);
  targetTile->RunCrushAnim("normal");
}

void FlyingFanBomb::FanBombExplosionEndAnimEvent() { world().Destroy(&gameObject()); }

std::shared_ptr<const engine::AnimatorController> FlyingFanBomb::Controller() {
  // Built on the first call and shared by every later caller, so nothing that belongs to a single
  // propeller may be stored in it.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>("FanBomb");
    c->AddBool("FanBombExplode");
    auto fly = std::make_shared<engine::AnimationClip>("FanBombFlying", kFlightSeconds);
    fly->AddTrack("", engine::AnimatedProperty::Rotation, {{0, 0.0f}, {kFlightSeconds, -1080.0f}});
    fly->AddEvent(kFlightSeconds, "FanBombFlyingEndAnimEvent");
    auto blast = std::make_shared<engine::AnimationClip>("FanBombExplosion", kExplosionSeconds);
    blast->AddTrack("", engine::AnimatedProperty::ScaleX, {{0, 1.0f}, {kExplosionSeconds, 2.0f}});
    blast->AddTrack("", engine::AnimatedProperty::ScaleY, {{0, 1.0f}, {kExplosionSeconds, 2.0f}});
    // This falls 0.2 s into the blast, before the end event destroys the propeller that has to run
    // the crush.
    blast->AddEvent(kExplosionSeconds / 2, "FanBombExplosionMiddleAnimEvent");
    blast->AddEvent(kExplosionSeconds, "FanBombExplosionEndAnimEvent");
    c->AddState("FanBombFlying", fly);
    c->AddState("FanBombExplosion", blast);
    c->AddTransition("FanBombFlying", "FanBombExplosion").WhenBool("FanBombExplode", true);
    return c;
  }();
  return controller;
}

engine::Prefab FlyingFanBomb::Template() {
  return {"FanBomb", [](engine::World& w, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& o = w.CreateObject("FanBomb", parent);
            o.SetSize({110, 110});
            o.AddComponent<engine::Image>("fx/propeller").SetRaycastTarget(false);
            o.AddComponent<engine::Animator>(Controller());
            o.AddComponent<FlyingFanBomb>();
            return o;
          }};
}

void FlyingFanBomb::DescribeFields(nlohmann::ordered_json& fields) const {
  fields["targetPosition"] = {targetPosition.x, targetPosition.y};
  fields["hasTarget"] = static_cast<bool>(targetTile);
}

}  // namespace tritile
