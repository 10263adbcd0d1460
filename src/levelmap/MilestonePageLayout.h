#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "home/MilestoneReward.h"

namespace tritile {

class BgDB;

// The milestone page's numbers without its scene: how high the green bar
// grows for the highest level reached, where it starts, the level
// indicator, which cards are reached and what each gives, and where the
// scroll area stands so the current milestone's card is in view.
class MilestonePageLayout {
 public:
  // Each milestone card after the first is this much higher on the page.
  static constexpr float cardSpacing = 366.0f;
  // The first milestone's card ends this high: the bar's height at level 10.
  static constexpr float firstCardHeight = 170.0f;
  // The bar never starts lower than this, and starts this far below its
  // target so the player sees it grow.
  static constexpr float lowestStart = 50.0f;
  static constexpr float growthShown = 200.0f;
  // The bar grows this many units per second.
  static constexpr float growthPerSecond = 400.0f;
  // The bar's width.
  static constexpr float barWidth = 53.0f;

  struct Card {
    std::int32_t milestone = 0;
    // Reached cards show their reward marks; the rest are still ahead.
    bool reached = false;
    MilestoneReward reward;
  };

  // Asks the unlock database for the milestone of `highestLevel` (taken
  // into 1..1599). The database's result fields then describe it, as for
  // every other reader.
  MilestonePageLayout(BgDB& db, std::int32_t highestLevel);

  std::int32_t highestLevel() const { return level; }
  std::int32_t milestoneID() const { return milestone; }
  // The bar's full height.
  float BarTarget() const { return target; }
  // Where the bar and the indicator start each time the page shows.
  float BarStart() const;
  // "Lv. " and the level.
  std::string IndicatorText() const;
  // Cards 1 to the last milestone; card 0 (the start) is never changed.
  std::vector<Card> Cards(const BgDB& db) const;
  // The scroll area's vertical position; the reset button goes back to it.
  float ScrollPosition() const { return ScrollPositionOf(milestone); }
  // The scroll area's position that shows a milestone's card; the page's
  // scroll bounds are those of the first and the last card.
  static float ScrollPositionOf(int milestone);

  // The bar's height and the indicator's position frame by frame: each
  // frame shows the height reached so far, which then grows by the frame
  // time. The last frame shows the target itself, so the bar ends exactly
  // at the level reached rather than up to one frame's growth short of it.
  class Growth {
   public:
    Growth(float start, float target)
        : current(start), end(target), lastShown(start), finished(start >= target) {}
    bool growing() const { return !finished; }
    // The height this frame shows.
    float Frame(float frameSeconds);
    float shown() const { return lastShown; }

   private:
    float current;
    float end;
    float lastShown;
    bool finished;
  };
  Growth StartGrowth() const { return Growth(BarStart(), target); }

  // The three formulas of the bar's height: levels 1-5, 6-10 and the
  // milestones after the first, which meet at 170 at level 10.
  static float BarHeight(std::int32_t highestLevel, std::int32_t milestoneID,
                         std::int32_t localLevel, std::int32_t totalLevels);

 private:
  std::int32_t level;
  std::int32_t milestone = 0;
  float target = 0.0f;
};

}  // namespace tritile
