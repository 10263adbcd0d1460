#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "app/driver/DriverSession.h"
#include "app/monkey/MonkeyInvariants.h"

namespace tritile {

// A seeded random player: taps tiles and any point of the screen, presses
// any button it can see, waits, and now and then changes scenes, checking
// the invariants after every frame. The same seed plays the same game.
class MonkeyPlayer {
 public:
  struct Figures {
    std::uint64_t actions = 0;
    std::uint64_t frames = 0;
    std::uint64_t sceneLoads = 0;
  };

  explicit MonkeyPlayer(std::uint64_t seed);

  // One random action and the frames after it.
  void Act();

  const Figures& figures() const { return figures_; }
  const MonkeyInvariants& invariants() const { return invariants_; }
  double gameSeconds() { return session_.world().time(); }

 private:
  std::size_t Below(std::size_t bound) { return static_cast<std::size_t>(random_() % bound); }
  bool HasTiles();
  void TapAt(engine::Vec2 canvasPoint);
  void TapATile();
  void TapAnywhere();
  void PressAButton();
  void ChangeScene();
  void RunFrames(int frames);

  DriverSession session_;
  std::mt19937_64 random_;
  MonkeyInvariants invariants_;
  Figures figures_;
};

}  // namespace tritile
