#pragma once

#include <array>
#include <cmath>

namespace tritile {

// Where the rewards sit on the lucky wheel's disc. The disc has six reward
// slots of 50 degrees and, at the top, the jackpot mark of 60 degrees; the
// pointer stands still above the disc. Angles are clockwise from the top of
// the disc as it rests (rotation 0), in degrees.
//
// Header-only and free of the engine: the wheel's painted artwork follows
// the same table, so the painted slots and the places of the icons and the
// stopping angles cannot drift apart.
struct WheelSectors {
  static constexpr int kSlotCount = 6;
  // What SectorUnderPointer answers for the jackpot mark.
  static constexpr int kJackpot = -1;
  static constexpr float kSlotDegrees = 50.0f;
  static constexpr float kJackpotDegrees = 360.0f - kSlotCount * kSlotDegrees;

  // The middle of slot i, clockwise from the top: slot 0 follows the
  // jackpot mark.
  static constexpr float SlotCentre(int slot) {
    return kJackpotDegrees / 2 + kSlotDegrees * (static_cast<float>(slot) + 0.5f);
  }
  static constexpr float kJackpotCentre = 0.0f;

  // The disc turns by `rotation` degrees counter-clockwise (the engine's
  // sense; a clockwise spin runs negative). The point of the disc that
  // then stands under the pointer lies at this clockwise angle on it.
  static float DiscAngleUnderPointer(float rotation) {
    float a = std::fmod(rotation, 360.0f);
    if (a < 0) a += 360.0f;
    return a;
  }

  // Which slot (0 to 5) or kJackpot the pointer shows at that rotation.
  static int SectorUnderPointer(float rotation) {
    const float a = DiscAngleUnderPointer(rotation);
    const float fromSlot0 = a - kJackpotDegrees / 2;
    if (fromSlot0 < 0 || fromSlot0 >= kSlotCount * kSlotDegrees) return kJackpot;
    return static_cast<int>(fromSlot0 / kSlotDegrees);
  }
};

}  // namespace tritile
