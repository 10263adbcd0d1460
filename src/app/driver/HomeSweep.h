#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver/SweepStart.h"

namespace tritile {

// A sweep that goes through the home scene between levels, as a player
// does: levels from..to are played one after another in one world of its
// own made from the sweep's start, the progress carried on from level to
// level. After a won level the bot presses continue, goes through the
// home visit's popups (HomeVisitBot) and presses the start button for the
// next level. A level that is not won, or a visit that sticks or fails,
// is followed by the next level entered directly, as the first one is.
//
// Every level's random source is seeded from the sweep's seed and its
// number, as in the plain sweep, but what a level meets depends on the
// levels before it (coins, unlocks, time), so the levels cannot be played
// apart.
class HomeSweep {
 public:
  struct Played {
    // Each level's answer as `bot level` gives it, with "home" for the
    // visit that followed a win.
    std::vector<nlohmann::ordered_json> levels;
    // What the world wrote to its log, the oldest lines first.
    std::vector<std::string> log;
  };

  static Played Play(const SweepStart& start, int from, int to, bool boosters, bool revives);
  // The sweep answer's "home": visits by outcome, the stuck ones with
  // their state, what they unlocked and the milestones they missed.
  static nlohmann::ordered_json Summary(const std::vector<nlohmann::ordered_json>& levels);
};

}  // namespace tritile
