#include "wheel/LuckyWheelClips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "wheel/WheelSectors.h"

namespace tritile {
namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Keyframe;

// Keys this close together make the clip's straight pieces look like the
// curve they sample at 60 frames a second.
constexpr float kKeysPerSecond = 30.0f;

// One stop's spin: its length, its full turns, where on its sector it comes
// to rest, and the shape of its slow-down as the share of the way done at a
// share of the time (0 at 0, 1 at 1; it may pass 1 on the way).
struct Spin {
  int rotationType;
  float seconds;
  int turns;
  float restAngle;  // clockwise on the disc, as WheelSectors measures
  std::function<float(float)> progress;
};

float EaseOut(float u, float power) { return 1.0f - std::pow(1.0f - u, power); }
float Smooth(float u) { return u * u * (3.0f - 2.0f * u); }

// Slightly off the middle of the slot: a wheel that always stops dead in
// the centre looks rigged.
constexpr float kSlot0Rest = WheelSectors::SlotCentre(0) + 9.0f;
constexpr float kSlot2Rest = WheelSectors::SlotCentre(2) - 6.0f;
constexpr float kJackpotRest = WheelSectors::kJackpotCentre;

std::vector<Spin> Spins() {
  std::vector<Spin> spins;
  spins.push_back({LuckyWheelClips::kStopOnSlot0, 4.5f, 5, kSlot0Rest, [](float u) { return EaseOut(u, 3.0f); }});
  // Runs 14 degrees past the rest, still inside slot 2, then swings back.
  spins.push_back({LuckyWheelClips::kStopOnSlot2, 5.0f, 6, kSlot2Rest, [](float u) {
                     constexpr float kPast = 14.0f / (6 * 360.0f + 360.0f - kSlot2Rest);
                     constexpr float kTurnBack = 0.84f;
                     if (u < kTurnBack) return (1.0f + kPast) * EaseOut(u / kTurnBack, 3.0f);
                     return 1.0f + kPast - kPast * Smooth((u - kTurnBack) / (1.0f - kTurnBack));
                   }});
  // Slows down as if to stop on slot 0 (the disc angle 45 under the
  // pointer), then creeps the last 45 degrees onto the jackpot mark.
  spins.push_back({LuckyWheelClips::kStopOnJackpot, 6.0f, 7, kJackpotRest, [](float u) {
                     constexpr float kTotal = 7 * 360.0f + 360.0f - kJackpotRest;
                     constexpr float kCreep = 45.0f / kTotal;
                     constexpr float kSlowedAt = 0.75f;
                     if (u < kSlowedAt) return (1.0f - kCreep) * EaseOut(u / kSlowedAt, 3.0f);
                     return 1.0f - kCreep + kCreep * Smooth((u - kSlowedAt) / (1.0f - kSlowedAt));
                   }});
  return spins;
}

const Spin* Find(int rotationType) {
  static const std::vector<Spin> spins = Spins();
  for (const Spin& s : spins) {
    if (s.rotationType == rotationType) return &s;
  }
  return nullptr;
}

std::shared_ptr<AnimationClip> SpinClip(const Spin& spin) {
  auto clip = std::make_shared<AnimationClip>(LuckyWheelClips::StateOf(spin.rotationType), spin.seconds);
  // Clockwise is negative; the way ends where the rest angle stands under
  // the pointer: -(turns * 360 + 360 - rest) leaves `rest` modulo 360.
  const float way = static_cast<float>(spin.turns) * 360.0f + 360.0f - spin.restAngle;
  const int steps = std::max(1, static_cast<int>(std::ceil(spin.seconds * kKeysPerSecond)));
  std::vector<Keyframe<float>> keys;
  for (int i = 0; i <= steps; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(steps);
    // The last key is exact, whatever the curve's rounding.
    const float done = i == steps ? 1.0f : spin.progress(u);
    keys.push_back({u * spin.seconds, -way * done});
  }
  clip->AddTrack(LuckyWheelClips::kDisc, AnimatedProperty::Rotation, std::move(keys));
  clip->AddEvent(spin.seconds, LuckyWheelClips::kEndEvent);
  return clip;
}

}  // namespace

std::string LuckyWheelClips::StateOf(int rotationType) {
  return Find(rotationType) ? "Spin" + std::to_string(rotationType) : std::string();
}

float LuckyWheelClips::Seconds(int rotationType) {
  const Spin* spin = Find(rotationType);
  return spin ? spin->seconds : 0.0f;
}

std::shared_ptr<const engine::AnimatorController> LuckyWheelClips::Controller() {
  auto c = std::make_shared<engine::AnimatorController>("LuckyWheel");
  c->AddInteger(kParameter, 0);
  auto rest = std::make_shared<AnimationClip>("Rest", 0.1f, true);
  rest->AddTrack(kDisc, AnimatedProperty::Rotation, {{0, 0.0f}});
  c->AddState("Rest", rest);
  for (int type : {kStopOnSlot0, kStopOnSlot2, kStopOnJackpot}) {
    c->AddState(StateOf(type), SpinClip(*Find(type)));
    c->AddTransition("Rest", StateOf(type)).WhenInt(kParameter, engine::IntCompare::Equals, type);
  }
  return c;
}

}  // namespace tritile
