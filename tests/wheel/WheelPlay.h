#pragma once

#include <deque>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/services/RandomSource.h"
#include "wheel/LuckyWheel.h"

namespace tritile::testing {

inline constexpr const char* kWheelPopup = "Canvas/LuckyWheelPopup";
inline constexpr const char* kSpinButton = "Canvas/LuckyWheelPopup/Panel/SpinButton";
inline constexpr const char* kDisc = "Canvas/LuckyWheelPopup/Panel/Wheel/Disc";

inline LuckyWheel& WheelIn(const engine::World& world) {
  return *world.Find(kWheelPopup)->GetComponent<LuckyWheel>();
}

inline float DiscRotation(const engine::World& world) { return world.Find(kDisc)->localRotation(); }

// The slot whose reward is this kind and amount, or -1.
inline int SlotPaying(const LuckyWheel& wheel, LuckyWheelRewardType type, int count) {
  for (int i = 0; i < LuckyWheel::kSlots; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (wheel.slot_types[index] == type && wheel.slot_texts[index]->text() == std::to_string(count)) return i;
  }
  return -1;
}

// Answers the draws in [0, 100) from a script while it lasts, and every
// other draw from the game's own source: a test picks a spin's outcome
// without touching the slot layout or anything else that draws.
class ScriptedPercent : public engine::RandomSource {
 public:
  explicit ScriptedPercent(engine::RandomSource& rest) : rest_(rest) {}

  std::deque<int> script;

  int Range(int min, int max) override {
    if (min == 0 && max == 100 && !script.empty()) {
      const int value = script.front();
      script.pop_front();
      return value;
    }
    return rest_.Range(min, max);
  }
  float Range(float min, float max) override { return rest_.Range(min, max); }
  float Value() override { return rest_.Value(); }

 private:
  engine::RandomSource& rest_;
};

}  // namespace tritile::testing
