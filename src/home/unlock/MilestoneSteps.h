#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace tritile {

// What a background milestone's level shows at home: a piece of the curtain
// over the next background comes off, the progress popup, or nothing.
enum class JigsawStep { curtain, progress, nothing };

// The small rules of the progress popup and the jigsaw, kept apart from the
// popups so they read (and test) as plain arithmetic.
struct MilestoneSteps {
  // The cat markers sit on a bar 620 units long whose left end is at -435.
  static constexpr float kIndicatorLeft = -435.0f;
  static constexpr float kIndicatorY = -39.0f;

  // A curtain piece every 1, 2, 3 or 5 levels for spans of 10, 20, 30 and 50
  // levels: nine pieces come off before the last level opens the picture.
  static JigsawStep JigsawStepFor(std::int32_t totalLevels, std::int32_t localLevel);

  // Units of bar per level, in whole numbers; 0 for a milestone shorter
  // than ten levels.
  static std::int32_t IndicatorStep(std::int32_t totalLevels);

  // The local positions (level - first level before the milestone) of the
  // cat levels that lie in milestone `milestoneID`, each once.
  static std::vector<std::int32_t> IndicatorSpots(std::span<const std::int32_t> milestoneLevel,
                                                  std::int32_t milestoneID,
                                                  std::span<const std::int32_t> catLevels);

  static engine::Vec2 IndicatorPosition(std::int32_t step, std::int32_t spot) {
    return {static_cast<float>(step * spot) + kIndicatorLeft, kIndicatorY};
  }
};

}  // namespace tritile
