/*
 * Builds the bar with its Hand component, a centred row of slot markers and two empty containers,
 * and stores references to them in the Hand.
 */
#include "scenes/SlotBarBuilder.h"

#include <string>

namespace tritile {
namespace {

using engine::Vec2;

constexpr Vec2 kBarSize{1060, 170};
constexpr int kSlotMarkers = 8;
constexpr float kSlotPitch = 126;
constexpr Vec2 kSlotSize{118, 118};

}  // namespace

SlotBar BuildSlotBar(SceneKit& kit, engine::GameObject& canvas) {
  engine::GameObject& bar = kit.Object("SlotBar", canvas, SlotBar::kAt, kBarSize);
  auto& hand = bar.AddComponent<Hand>();
  hand.barBack = kit.Image("SlotBarBack", bar, "ui/slotBar", {0, 0}, kBarSize).gameObject();
  engine::GameObject& slots = kit.Object("Slots", bar);
  for (int i = 0; i < kSlotMarkers; ++i) {
    // Centres the row on the bar: marker 0 is at -3.5 * 126 = -441 and marker 7 at 441, with 126 -
    // 118 = 8 units between neighbours.
    const float x = (static_cast<float>(i) - (kSlotMarkers - 1) / 2.0f) * kSlotPitch;
    engine::Image& marker = kit.Image("Slot" + std::to_string(i), slots, "ui/slot", {x, 0}, kSlotSize);
    // Locked markers still join tileSlots, so a marker's index stays its slot number.
    if (i >= hand.availableSlotsCount) marker.SetSprite("ui/slotLocked");
    hand.tileSlots.emplace_back(marker.gameObject());
  }
  hand.tilesInSlotContainer = kit.Object("TilesInSlot", bar);
  hand.tilesToDestoryContainer = kit.Object("TilesToDestroy", bar);
  return {bar, hand};
}

}  // namespace tritile
