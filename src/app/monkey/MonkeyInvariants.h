#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/World.h"
#include "level/GameState.h"

namespace tritile {

class GameManager;

// What must hold in every frame whatever a player does: tiles are never
// made or lost (each one is on the board, in the bar or crushed), coins and
// booster stocks never go below zero, capped counts stay within their caps,
// no popup stays open without a way out, and no level stands still.
class MonkeyInvariants {
 public:
  // A popup without a button to press, or a level that does not move, for
  // this long in game time is stuck.
  static constexpr double kStuckSeconds = 15 * 60;

  // Checks the world after a frame; each new kind of failure is described
  // once per level (so a run reports what broke, not every frame of it).
  void Check(engine::World& world);
  // A scene load by the player: the level being watched is over.
  void SceneChanged() { level_ = {}; }

  const std::vector<std::string>& failures() const { return failures_; }
  int levelsWon() const { return won_; }
  int levelsLost() const { return lost_; }
  int levelsStarted() const { return started_; }
  std::int64_t tilesCrushed() const { return crushed_; }

 private:
  struct WatchedLevel {
    const GameManager* manager = nullptr;
    int tiles = 0;
    int remaining = 0;
    int bar = 0;
    GameState state = GameState::loading;
    double lastChange = 0;
    bool counted = false;
  };

  void Fail(engine::World& world, const std::string& kind, const std::string& detail);
  void CheckSave(engine::World& world);
  void CheckLevel(engine::World& world);
  void CheckPopups(engine::World& world);

  WatchedLevel level_;
  // Since when each popup without a way out has been open (game time).
  std::map<const engine::GameObject*, double> stuckPopups_;
  std::map<std::string, bool> told_;
  std::vector<std::string> failures_;
  int won_ = 0;
  int lost_ = 0;
  int started_ = 0;
  std::int64_t crushed_ = 0;
};

}  // namespace tritile
